#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

/// Reads the window as a user would: only what is on screen and not painted over counts.
namespace ScreenReader {

struct Text {
    QString text;
    QRect rect; ///< the part that is on screen, in the window's coordinates
    QWidget* widget = nullptr;
    bool isAccessibleName = false;
};

/// From the top of the pile of views to its bottom.
QList<Text> texts();

/// The texts that equal the given one, followed by those that contain it.
QList<Text> find(const QString& text);

/// Where to touch the control with this text or accessible name; none while it is hidden, covered or
/// disabled.
std::optional<QPoint> tapPoint(const QString& text);

} // namespace ScreenReader
