#include "guide/filter/CityPanel.h"

#include "Common/location/UQLocationService.h"
#include "api/CityCalls.h"
#include "guide/directory/OfficeStaffRequest.h"

void CityPanel::willOpen()
{
    if (!myCityOriginData.provinces.isEmpty())
        return showCities();
    const QObject* request = startLoading();
    const UQHealthVCRequest::OnProvinces loaded{request, [this](const QList<UQCityNewModel>& list) {
                                                    stopLoading();
                                                    myCityOriginData = ProvinceList::from(list);
                                                    if (!myCityOriginData.provinces.isEmpty())
                                                        showCities();
                                                }};
    UQHealthVCRequest::getHotProvinceAnCity(loaded, showingFailure(request));
}

void CityPanel::showCities()
{
    places = myCityOriginData;
    places.placeLocatedCity(UQLocationService::instanceService().locationCity());
    const auto chosen = places.placeOf(myOfficeData);
    groups = {places.provinces, chosen ? chosen->section : 0};
    choices = {places.cities[*groups.mark], chosen ? std::optional(chosen->row) : std::nullopt};
    showMarks();
}

void CityPanel::groupChanged()
{
    choices.rows = places.cities[*groups.mark];
}

void CityPanel::write(const FilterRow& city)
{
    myOfficeData.provCode = markedGroup().id;
    myOfficeData.provName = markedGroup().name;
    myOfficeData.cityCode = city.id;
    myOfficeData.cityName = city.name;
    myOfficeData.hospitalName = OfficeStaffRequest::AllHospitals;
    myOfficeData.stationId.clear();
}
