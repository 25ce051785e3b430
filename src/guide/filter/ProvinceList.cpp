#include "guide/filter/ProvinceList.h"

namespace {

constexpr auto PopularCities = "000000";

std::optional<FilterRow> cityContaining(const QList<QList<FilterRow>>& lists, const QString& name)
{
    for (const auto& list : lists) {
        for (const FilterRow& city : list) {
            if (city.name.contains(name))
                return city;
        }
    }
    return std::nullopt;
}

} // namespace

ProvinceList ProvinceList::from(const QList<UQCityNewModel>& list)
{
    ProvinceList result;
    for (const UQCityNewModel& province : list) {
        result.provinces.append({province.provinceCode, province.provinceName});
        QList<FilterRow>& cities = result.cities.emplace_back();
        for (const UQCityNewModelItem& city : province.city_list)
            cities.append({city.cityCode, city.cityName});
    }
    return result;
}

void ProvinceList::placeLocatedCity(const QString& name)
{
    const auto popular = rowWith(provinces, &FilterRow::id, PopularCities);
    auto located = cityContaining(cities, name);
    if (name.isEmpty() || !popular || !located)
        return;
    located->isLocation = true;
    cities[*popular].removeIf([&](const FilterRow& city) { return city.name == located->name; });
    cities[*popular].prepend(*located);
}

std::optional<RowIndex> ProvinceList::placeOf(const OfficeStaffModel& choice) const
{
    const bool byName = choice.provCode.isEmpty();
    for (int province = 0; province < provinces.size(); ++province) {
        if (!byName && provinces[province].id != choice.provCode)
            continue;
        if (const auto city = byName ? rowWith(cities[province], &FilterRow::name, choice.cityName)
                                     : rowWith(cities[province], &FilterRow::id, choice.cityCode))
            return RowIndex{province, *city};
    }
    return std::nullopt;
}
