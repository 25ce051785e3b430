#include "booking/city/CityChoice.h"

#include "api/BookingCalls.h"

CityChoice::CityChoice() : dataSource(HTTPRequest::citiesKept()) {}

std::optional<CityIndex> CityChoice::chosen() const
{
    return findCity(dataSource,
                    [this](const UQCityNewModelItem& city) { return city.cityCode == chosenCode; });
}

void CityChoice::requestCityList()
{
    if (!std::exchange(isLoading, true))
        HTTPRequest::getGHprovCityList({this, &CityChoice::listArrived},
                                       {this, [this] { isLoading = false; }});
}

void CityChoice::listArrived(const QList<UQCityNewModel>& list)
{
    isLoading = false;
    dataSource = list;
    chooseAutomatically();
    onListChanged();
}

void CityChoice::doSelctCity(const QString& name)
{
    wantedName = name;
    chooseAutomatically();
}

void CityChoice::chooseAutomatically()
{
    if (!wantedName || chosenCode || dataSource.isEmpty())
        return;
    auto found = findCityNamed(dataSource, *std::exchange(wantedName, std::nullopt));
    if (!found)
        found = findCityNamed(dataSource, DefaultCity);
    if (found) {
        const UQCityNewModel& province = dataSource.at(found->province);
        choose(province, province.city_list[found->city]);
    }
}

void CityChoice::choose(const UQCityNewModel& province, const UQCityNewModelItem& city)
{
    chosenCode = city.cityCode;
    selectCity(province.provinceCode, city.cityCode, city.cityName);
}

QString CityChoice::cityjc(const QString& text) const
{
    const auto found = findCity(dataSource, [&](const UQCityNewModelItem& city) {
        return !city.cityName.isEmpty() && text.contains(city.cityName);
    });
    return found ? dataSource[found->province].city_list[found->city].cityName : QString();
}
