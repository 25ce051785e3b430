#include "platform/device/Positioning.h"

#include <QGeoPositionInfoSource>

namespace {

constexpr auto DesktopSource = "geoclue2";

bool isAvailable()
{
    return QGeoPositionInfoSource::availableSources().contains(DesktopSource);
}

std::unique_ptr<QObject> newSource(std::function<void(double, double)> found)
{
    std::unique_ptr<QGeoPositionInfoSource> source(
        QGeoPositionInfoSource::createSource(DesktopSource, {{"desktopId", "quorin"}}, nullptr));
    if (source)
        QObject::connect(source.get(), &QGeoPositionInfoSource::positionUpdated, source.get(),
                         [found](const QGeoPositionInfo& fix) {
                             found(fix.coordinate().longitude(), fix.coordinate().latitude());
                         });
    return source;
}

void requestUpdate(QObject& source)
{
    static_cast<QGeoPositionInfoSource&>(source).requestUpdate();
}

const Positioning Functions{
    .isAvailable = isAvailable, .newSource = newSource, .requestUpdate = requestUpdate};

} // namespace

extern "C" Q_DECL_EXPORT const Positioning* quorinPositioning()
{
    return &Functions;
}
