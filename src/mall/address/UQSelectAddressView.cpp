#include "mall/address/UQSelectAddressView.h"

#include "platform/controls/PickerWheel.h"
#include "platform/view/Screen.h"

namespace {

constexpr qreal WheelWidth = Screen::Width / 3;

} // namespace

UQSelectAddressView::UQSelectAddressView(const QList<UQProvinceModel>& provinces, RegionRows selected)
    : PickerSheet("选择地区"),
      addressList(provinces),
      provinceWheel(wheels->add<PickerWheel>({0, 0, WheelWidth, PickerWheel::UsualHeight})),
      cityWheel(wheels->add<PickerWheel>({WheelWidth, 0, WheelWidth, PickerWheel::UsualHeight})),
      areaWheel(wheels->add<PickerWheel>({2 * WheelWidth, 0, WheelWidth, PickerWheel::UsualHeight}))
{
    provinceWheel->setRows(int(addressList.size()),
                           [this](int row) { return addressList[row].provinceName; });
    provinceWheel->selectRow(selected.province);
    showCities(false);
    cityWheel->selectRow(selected.city);
    showAreas(false);
    areaWheel->selectRow(selected.area);

    provinceWheel->onChange = {this, [this] { showCities(true); }};
    cityWheel->onChange = {this, [this] { showAreas(true); }};
    onDone = {this, [this] {
                  const UQProvinceModel& province = addressList[std::max(provinceWheel->selectedRow(), 0)];
                  const UQCityModel& city = province.cityList[std::max(cityWheel->selectedRow(), 0)];
                  const UQAreaModel& area = city.areaList[std::max(areaWheel->selectedRow(), 0)];
                  didClickConfirmButton(province, city, area);
              }};
}

void UQSelectAddressView::showCities(bool fromStart)
{
    const UQProvinceModel& province = addressList[std::max(provinceWheel->selectedRow(), 0)];
    cityWheel->setRows(int(province.cityList.size()),
                       [cities = province.cityList](int row) { return cities[row].cityName; });
    if (fromStart)
        cityWheel->selectRow(0, true);
    showAreas(fromStart);
}

void UQSelectAddressView::showAreas(bool fromStart)
{
    const UQProvinceModel& province = addressList[std::max(provinceWheel->selectedRow(), 0)];
    const UQCityModel& city =
        province.cityList[std::clamp(cityWheel->selectedRow(), 0, int(province.cityList.size()) - 1)];
    areaWheel->setRows(int(city.areaList.size()),
                       [areas = city.areaList](int row) { return areas[row].areaName; });
    if (fromStart)
        areaWheel->selectRow(0, true);
}
