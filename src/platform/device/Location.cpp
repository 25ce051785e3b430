#include "platform/device/Location.h"

#include "platform/core/Clock.h"

#include <QGeoPositionInfoSource>

namespace {

constexpr auto DesktopSource = "geoclue2";

struct Locator : QObject {
    void request(Callback<const Device::Location&> found)
    {
        waiting = std::move(found);
        if (configuration().isSimulated())
            Clock::after(0ms, {this, [this] { answer(simulatedLocation); }});
        else
            Clock::after(0ms, {this, &Locator::askDesktop});
    }

    void askDesktop()
    {
        if (!source) {
            source = QGeoPositionInfoSource::createSource(DesktopSource, {{"desktopId", "quorin"}}, this);
            if (!source)
                return;
            connect(source, &QGeoPositionInfoSource::positionUpdated, this,
                    [this](const QGeoPositionInfo& fix) {
                        answer({fix.coordinate().longitude(), fix.coordinate().latitude()});
                    });
        }
        source->requestUpdate();
    }

    void answer(const Device::Location& location) { std::exchange(waiting, {})(location); }

    Callback<const Device::Location&> waiting;
    QGeoPositionInfoSource* source = nullptr;
    Device::Location simulatedLocation{120.1551, 30.2741};
    Device::Placemark simulatedPlace{"浙江省", "杭州市"};
};

} // namespace

bool Device::locationServicesEnabled()
{
    return configuration().isSimulated()
           || QGeoPositionInfoSource::availableSources().contains(DesktopSource);
}

void Device::requestLocation(Callback<const Location&> found)
{
    shared<Locator>().request(std::move(found));
}

void Device::cancelLocationRequest()
{
    shared<Locator>().waiting = {};
}

void Device::reverseGeocode(const Location& location, Callback<const Placemark&> found)
{
    const Locator& locator = shared<Locator>();
    const bool isWhereWeAre = location.longitude == locator.simulatedLocation.longitude
                              && location.latitude == locator.simulatedLocation.latitude;
    if (configuration().isSimulated() && isWhereWeAre)
        Clock::after(0ms, {&locator, [found, place = locator.simulatedPlace] { found(place); }});
}

void Device::simulateLocation(const Location& location, const Placemark& place)
{
    shared<Locator>().simulatedLocation = location;
    shared<Locator>().simulatedPlace = place;
    LocationMoved.post();
}
