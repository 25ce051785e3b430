#include "booking/city/UQSelectCityVC.h"

#include "booking/city/CityChoice.h"
#include "ui/overlays/Messages.h"

namespace {
/// The device says nothing when it finds no position.
constexpr Duration LocationPatience = 10s;
} // namespace

UQSelectCityVC::UQSelectCityVC(const routes::BookingCity& route)
    : cities(route.choice ? route.choice : std::make_shared<CityChoice>())
{
}

void UQSelectCityVC::viewDidLoad()
{
    RegionPickerPage::viewDidLoad();
    cities->onListChanged = {this, &UQSelectCityVC::showChoice};
    showChoice();
    if (cities->provinces().isEmpty())
        cities->requestCityList();
}

void UQSelectCityVC::showChoice()
{
    if (const auto chosen = cities->chosen())
        showRegions(cities->provinces(), chosen->province, chosen->city);
    else
        showRegions(cities->provinces(), 0, std::nullopt);
}

void UQSelectCityVC::didPick(const UQCityNewModel& province, const UQCityNewModelItem& city)
{
    cities->choose(province, city);
}

void UQSelectCityVC::getDevicelocal()
{
    if (!Device::locationServicesEnabled())
        return toast("定位失败，如需定位服务，请在手机设置中开启");

    locationTimeout.start(LocationPatience, {this, [] { toast("定位失败"); }});
    Device::requestLocation({this, [this](const Device::Location& fix) {
                                 locationTimeout.stop();
                                 Device::reverseGeocode(fix, {this, &UQSelectCityVC::didFindPlace});
                             }});
}

void UQSelectCityVC::didFindPlace(const Device::Placemark& place)
{
    if (cities->isKindOfHospital(place.locality))
        locatedCity = cities->cityjc(place.locality);
}
