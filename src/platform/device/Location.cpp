#include "platform/device/Location.h"

#include "platform/core/Clock.h"
#include "platform/device/Positioning.h"

namespace {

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
        const Positioning* positioning = Positioning::get();
        if (!positioning)
            return;
        if (!source) {
            source = positioning->newSource(
                Callback<double, double>(this, [this](double longitude, double latitude) {
                    answer({longitude, latitude});
                }));
            if (!source)
                return;
        }
        positioning->requestUpdate(*source);
    }

    void answer(const Device::Location& location) { std::exchange(waiting, {})(location); }

    Callback<const Device::Location&> waiting;
    std::unique_ptr<QObject> source;
    Device::Location simulatedLocation{120.1551, 30.2741};
    Device::Placemark simulatedPlace{"浙江省", "杭州市"};
};

} // namespace

bool Device::locationServicesEnabled()
{
    if (configuration().isSimulated())
        return true;
    const Positioning* positioning = Positioning::get();
    return positioning && positioning->isAvailable();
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
