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

/// An entry of the grid of points activities: a tool of the points mall.
struct AwardEntry {
    QString img_url;
    QString name;
    QString desc; ///< a line about the tool
    QString type; ///< an advertisement's route code
    QString h5_url;
    /// What a tap reports to the analytics service, where the entry names it.
    QString umengEventName;
    QString umengEventDes;

    static AwardEntry from(const QJsonValue& json);
};

/// The user's level and experience.
struct UQUserLevel {
    int nowLevel = 0;
    qint64 h_score = 0;    ///< the experience so far
    qint64 nextHscore = 0; ///< what the next level takes; 0 at the highest level

    static UQUserLevel from(const QJsonValue& json);
};

/// One level: what it takes and what it gives.
struct UQLevelRight {
    int level = 0;
    /// The user's level; every entry carries it.
    int userLevel = 0;
    QString conditions;
    QString reward;

    static UQLevelRight from(const QJsonValue& json);
};
