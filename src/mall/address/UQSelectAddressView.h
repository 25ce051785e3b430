#pragma once

#include "mall/address/RegionFile.h"
#include "platform/controls/PickerSheet.h"

class PickerWheel;

/// Three wheels, province, city and district, that slide up from the bottom. A new province starts its
/// city and district at their first rows; a new city its district.
class UQSelectAddressView : public PickerSheet {
public:
    /// `provinces` must not be empty.
    UQSelectAddressView(const QList<UQProvinceModel>& provinces, RegionRows selected);

    /// The chosen province, city and district, once "确定" is tapped.
    Callback<const UQProvinceModel&, const UQCityModel&, const UQAreaModel&> didClickConfirmButton;

private:
    void showCities(bool fromStart);
    void showAreas(bool fromStart);

    const QList<UQProvinceModel> addressList;
    PickerWheel* const provinceWheel;
    PickerWheel* const cityWheel;
    PickerWheel* const areaWheel;
};
