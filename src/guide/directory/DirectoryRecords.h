/// What the doctor directory's server hands on.
#pragma once

#include "guide/directory/OfficeDoctorModel.h"
#include "guide/filter/FilterRows.h"
#include "routes/GuideRoutes.h"

#include <QJsonValue>
#include <QList>
#include <QString>

/// A page of doctors, with the city and the hospital that the server looked them up in.
struct DoctorsPage {
    QString cityCode;
    QString cityName;
    /// Named only by the lookup of the hospital that the phone was last in.
    QString hospitalName;
    QString stationId;
    QList<OfficeDoctorModel> doctors;

    static DoctorsPage from(const QJsonValue& json);
};

/// The hospitals that are well reviewed for a department.
QList<routes::WellReviewedHospitals::Hospital> wellReviewedHospitalsFrom(const QJsonValue& list);

/// Departments, or their groups, as filter rows.
QList<FilterRow> departmentRowsFrom(const QJsonValue& list);
/// A city's hospitals as filter rows.
QList<FilterRow> hospitalRowsFrom(const QJsonValue& list);
