#include "sandbox/booking/Directory.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

QJsonObject province(const QString& code, const QString& name, const QList<directory::City>& cities)
{
    QJsonArray rows;
    for (const directory::City& city : cities)
        rows.append(QJsonObject{{"city_code", city.code}, {"city_name", city.name}});
    return {{"prov_code", code}, {"prov_name", name}, {"clist", rows}};
}

Reply provincesAndCities(Request& r)
{
    const auto citiesWhere = [all = directory::cities(r)](auto matches) {
        QList<directory::City> cities;
        std::ranges::copy_if(all, std::back_inserter(cities), matches);
        return cities;
    };
    const QStringList popular{"北京市", "上海市", "广州市", "深圳市", "杭州市", "成都市"};

    QJsonArray rows;
    if (r["isfrom"] == "1")
        rows.append(province("000000", "热门城市",
                             citiesWhere([&](const auto& city) { return popular.contains(city.name); })));
    for (const QJsonValue each : directory::provinces(r)) {
        const QString code = each["code"].toString();
        rows.append(province(code, each["name"].toString(),
                             citiesWhere([&](const auto& city) { return city.provinceCode == code; })));
    }
    return ok(rows);
}

const Topic cities([](Server& server) { server.on("V2.0/circle/provAndcity.json", provincesAndCities); });

} // namespace
} // namespace sandbox
