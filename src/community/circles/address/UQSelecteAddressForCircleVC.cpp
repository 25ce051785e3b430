#include "community/circles/address/UQSelecteAddressForCircleVC.h"

#include "api/CityCalls.h"
#include "ui/overlays/Messages.h"

namespace {

template <class Record>
std::optional<int> rowNamed(const QList<Record>& records, QString Record::*field, const QString& name)
{
    const auto found = std::ranges::find(records, name, field);
    return found == records.end() ? std::nullopt : std::optional(int(found - records.begin()));
}

} // namespace

void UQSelecteAddressForCircleVC::viewDidLoad()
{
    RegionPickerPage::viewDidLoad();
    // The list is asked for once for an opener that keeps the picker.
    if (pick.kept && !pick.kept->provinces.isEmpty())
        return initIndexForProvinceAndCity(pick.kept->provinces);
    downLoadInfo();
}

void UQSelecteAddressForCircleVC::viewWillDisappear()
{
    RegionPickerPage::viewWillDisappear();
    if (pick.kept) {
        pick.kept->province = shownProvince();
        pick.kept->city = markedCity();
    }
}

void UQSelecteAddressForCircleVC::downLoadInfo()
{
    const auto arrived = [this](const QList<UQCityNewModel>& provinces) {
        removeLoadingView();
        if (pick.kept)
            pick.kept->provinces = provinces;
        initIndexForProvinceAndCity(provinces);
    };
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        showError(error.message(), this);
    };
    showLoadingView();
    UQHealthVCRequest::getHotProvinceAnCity(pick.isHot, {this, arrived}, {this, failed});
}

void UQSelecteAddressForCircleVC::initIndexForProvinceAndCity(const QList<UQCityNewModel>& infoList)
{
    if (pick.provinceName.isEmpty()) {
        if (const auto found = findCityNamed(infoList, pick.cityName))
            return showRegions(infoList, found->province, found->city);
    } else if (const auto row = rowNamed(infoList, &UQCityNewModel::provinceName, pick.provinceName)) {
        return showRegions(infoList, *row,
                           rowNamed(infoList[*row].city_list, &UQCityNewModelItem::cityName, pick.cityName));
    }
    if (pick.kept)
        return showRegions(infoList, pick.kept->province, pick.kept->city);
    showRegions(infoList, 0, std::nullopt);
}

void UQSelecteAddressForCircleVC::didPick(const UQCityNewModel& province, const UQCityNewModelItem& city)
{
    pick.finishSelect({.provinceCode = province.provinceCode,
                       .provinceName = province.provinceName,
                       .cityCode = city.cityCode,
                       .cityName = city.cityName});
}
