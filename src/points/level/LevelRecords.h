#pragma once

#include <QJsonValue>
#include <QString>

/// What a level takes and what it gives.
struct UQHealthLevelRightsModel {
    QString imageUrlStr;
    QString condition;
    QString reward;

    static UQHealthLevelRightsModel from(const QJsonValue& json);
};
