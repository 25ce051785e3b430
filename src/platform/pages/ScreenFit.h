#pragma once

#include <QApplication>
#include <QSizeF>

#include <memory>

/// Keeps the phone's window within the desktop's screen.
namespace ScreenFit {

/// How much smaller the window must be drawn to fit, with its title bar, into an area of this size in the
/// desktop's points, rounded down to a twentieth of a device pixel a point; 1 where it fits.
qreal scale(QSizeF available, qreal devicePixelRatio);

/// Makes the application. Where the primary screen's available area cannot hold the window, the application
/// is made once more with everything drawn smaller by one factor, on top of any QT_SCALE_FACTOR given. All is
/// still painted at its final size, so text and lines stay sharp, and points stay points to the code.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

} // namespace ScreenFit
