#pragma once

#include "models/HospitalChannelRecords.h"
#include "models/UQHealthHomeModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

/// An entry of the encyclopaedia, as a search finds it.
struct UQHealthSearchCommonModel {
    QString Id;
    QString title;

    static UQHealthSearchCommonModel from(const QJsonValue& json);
};

/// A hot word of a search area, with its "product_name".
struct UQSearchKeyModel {
    QString Id; ///< among the recovery plans, that of the plan
    QString key;

    static UQSearchKeyModel from(const QJsonValue& json);
};

/// What the health search found: hospitals, encyclopaedia entries and news articles.
struct HealthSearchFindings {
    QList<UQHOspitalInfoNewModel> hospitals;
    QList<UQHealthSearchCommonModel> entries;
    QList<UQHealthHomeModel> articles;

    static HealthSearchFindings from(const QJsonValue& json);
};
