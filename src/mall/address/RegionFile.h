#pragma once

#include <QList>
#include <QString>

struct UQAreaModel {
    QString areaName;
    QString zipCode;
};

struct UQCityModel {
    QString cityName;
    QList<UQAreaModel> areaList;
};

struct UQProvinceModel {
    QString provinceName;
    QList<UQCityModel> cityList;
};

/// The provinces of a region file, in its order: `<province name>`, `<city name>` and
/// `<district name zipcode>` elements nested in that order. A region without a name, and a province or city
/// that is left without districts, is skipped; a broken file gives the provinces that were complete.
QList<UQProvinceModel> readRegions(const QByteArray& xml);
/// The application's own region file.
QList<UQProvinceModel> applicationRegions();

/// Positions of a region's names in the tree; 0 where a name is not found, searched in the first entry.
struct RegionRows {
    int province = 0;
    int city = 0;
    int area = 0;
};
RegionRows findRegion(const QList<UQProvinceModel>& provinces, const QString& province, const QString& city,
                      const QString& area);
