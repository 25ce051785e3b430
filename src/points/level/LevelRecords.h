#pragma once

#include <QJsonValue>
#include <QString>

/// One medal of the user's medal strip.
struct UQAchievementMedalModel {
    QString img_url;
    QString name;
    bool isFinished = false; ///< the user owns it
    QString medalId;

    static UQAchievementMedalModel from(const QJsonValue& json);
};

/// What a level takes and what it gives.
struct UQHealthLevelRightsModel {
    QString imageUrlStr;
    QString condition;
    QString reward;

    static UQHealthLevelRightsModel from(const QJsonValue& json);
};
