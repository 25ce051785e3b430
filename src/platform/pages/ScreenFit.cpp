#include "platform/pages/ScreenFit.h"

#include "platform/view/Screen.h"

#include <QScreen>

#include <cmath>

namespace {

/// Room for the window manager's title bar above the window.
constexpr qreal TitleBarAllowance = 32;
/// Device pixels per point are kept to whole twentieths.
constexpr qreal RatioStep = 20;
constexpr auto ScaleVariable = "QT_SCALE_FACTOR";

} // namespace

qreal ScreenFit::scale(QSizeF available, qreal devicePixelRatio)
{
    const qreal fits = std::min(available.width() / Screen::Width,
                                available.height() / (Screen::Height + TitleBarAllowance));
    if (fits >= 1 || fits <= 0)
        return 1;
    const qreal ratio = std::floor(devicePixelRatio * fits * RatioStep) / RatioStep;
    return std::max(ratio, 1 / RatioStep) / devicePixelRatio;
}

std::unique_ptr<QApplication> ScreenFit::makeApplication(int& argc, char** argv)
{
    auto application = std::make_unique<QApplication>(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return application;
    const qreal factor = scale(screen->availableGeometry().size(), screen->devicePixelRatio());
    if (factor >= 1)
        return application;

    application.reset();
    bool given = false;
    const double former = qEnvironmentVariable(ScaleVariable).toDouble(&given);
    qputenv(ScaleVariable, QByteArray::number((given && former > 0 ? former : 1) * factor));
    return std::make_unique<QApplication>(argc, argv);
}
