#include "mall/address/RegionFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

template <class Items, class Name>
int indexOf(const Items& items, Name name, const QString& wanted)
{
    for (int index = 0; index < items.size(); ++index)
        if (std::invoke(name, items[index]) == wanted)
            return index;
    return 0;
}

} // namespace

QList<UQProvinceModel> readRegions(const QByteArray& xml)
{
    QList<UQProvinceModel> provinces;
    std::optional<UQProvinceModel> province;
    std::optional<UQCityModel> city;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        const QStringView name = reader.name();
        if (reader.isStartElement()) {
            const QString title = reader.attributes().value("name").toString().trimmed();
            if (name == u"province")
                province = UQProvinceModel{.provinceName = title};
            else if (name == u"city")
                city = UQCityModel{.cityName = title};
            else if (name == u"district" && city && !title.isEmpty())
                city->areaList.append({title, reader.attributes().value("zipcode").toString()});
        } else if (reader.isEndElement()) {
            if (name == u"city" && city && province) {
                if (!city->cityName.isEmpty() && !city->areaList.isEmpty())
                    province->cityList.append(*city);
                city.reset();
            } else if (name == u"province" && province) {
                if (!province->provinceName.isEmpty() && !province->cityList.isEmpty())
                    provinces.append(*province);
                province.reset();
            }
        }
    }
    return provinces;
}

QList<UQProvinceModel> applicationRegions()
{
    QFile file(":/mall/regions/province_data.xml");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readRegions(file.readAll());
}

RegionRows findRegion(const QList<UQProvinceModel>& provinces, const QString& province, const QString& city,
                      const QString& area)
{
    RegionRows rows;
    if (provinces.isEmpty())
        return rows;
    rows.province = indexOf(provinces, &UQProvinceModel::provinceName, province);
    const QList<UQCityModel>& cities = provinces[rows.province].cityList;
    rows.city = indexOf(cities, &UQCityModel::cityName, city);
    rows.area = indexOf(cities[rows.city].areaList, &UQAreaModel::areaName, area);
    return rows;
}
