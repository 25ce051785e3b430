#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

/// A city.
struct UQCityNewModelItem {
    QString cityCode;
    QString cityName;

    static UQCityNewModelItem from(const QJsonValue& json);
};

/// A province with its cities.
struct UQCityNewModel {
    QString provinceCode;
    QString provinceName;
    QList<UQCityNewModelItem> city_list;

    static UQCityNewModel from(const QJsonValue& json);
};

/// The provinces of the other list of places, whose provinces have `prov_code`, `prov_name` and `clist`, and
/// whose cities have `city_code` and `city_name`.
QList<UQCityNewModel> placesFrom(const QJsonValue& list);

/// Where a city stands in a list of provinces.
struct CityIndex {
    int province = 0;
    int city = 0;
};

/// The first city that matches, in the order of the list.
std::optional<CityIndex> findCity(const QList<UQCityNewModel>& provinces,
                                  const std::function<bool(const UQCityNewModelItem&)>& matches);
/// "杭州" finds "杭州市"; an empty name finds nothing.
std::optional<CityIndex> findCityNamed(const QList<UQCityNewModel>& provinces, const QString& name);
