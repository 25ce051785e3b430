#include "models/UQCityNewModel.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQCityNewModelItem UQCityNewModelItem::from(const QJsonValue& json)
{
    return {.cityCode = UQstringForKey(json, "code"), .cityName = UQstringForKey(json, "name")};
}

UQCityNewModel UQCityNewModel::from(const QJsonValue& json)
{
    return {
        .provinceCode = UQstringForKey(json, "code"),
        .provinceName = UQstringForKey(json, "name"),
        .city_list = recordsFrom<UQCityNewModelItem>(arrayObjectForKey(json, "city_list")),
    };
}

QList<UQCityNewModel> placesFrom(const QJsonValue& list)
{
    QList<UQCityNewModel> provinces;
    for (const QJsonValue entry : list.toArray()) {
        UQCityNewModel province{UQstringForKey(entry, "prov_code"), UQstringForKey(entry, "prov_name")};
        for (const QJsonValue city : arrayObjectForKey(entry, "clist"))
            province.city_list.append({UQstringForKey(city, "city_code"), UQstringForKey(city, "city_name")});
        provinces.append(province);
    }
    return provinces;
}

std::optional<CityIndex> findCity(const QList<UQCityNewModel>& provinces,
                                  const std::function<bool(const UQCityNewModelItem&)>& matches)
{
    for (int province = 0; province < provinces.size(); ++province) {
        const QList<UQCityNewModelItem>& cities = provinces[province].city_list;
        if (const auto found = std::ranges::find_if(cities, matches); found != cities.end())
            return CityIndex{province, int(found - cities.begin())};
    }
    return std::nullopt;
}

std::optional<CityIndex> findCityNamed(const QList<UQCityNewModel>& provinces, const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    return findCity(provinces, [&](const UQCityNewModelItem& city) { return city.cityName.contains(name); });
}
