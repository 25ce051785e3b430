#pragma once

#include <QJsonValue>
#include <QString>

/// Whether the user has signed in today, and what signing in gives.
struct UQTodaySign {
    bool isSign = false;
    int score = 0; ///< the points for signing in

    static UQTodaySign from(const QJsonValue& json);
};

/// One medal of the user's medal strip.
struct UQAchievementMedalModel {
    QString img_url;
    QString name;
    bool isFinished = false; ///< the user owns it
    QString medalId;

    static UQAchievementMedalModel from(const QJsonValue& json);
};

/// One place of the heroes' ranking.
struct UQWorldHero {
    QString imgUrl;
    QString nickName;
    QString hScore; ///< the health score, as the server writes it

    static UQWorldHero from(const QJsonValue& json);
};

/// A health campaign.
struct UQFightListModel {
    QString Id;
    QString title;
    QString img_url;
    QString web_url;
    QString j_count; ///< how many take part
    QString click_count;

    static UQFightListModel from(const QJsonValue& json);
};
