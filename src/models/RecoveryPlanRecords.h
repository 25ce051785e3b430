#pragma once

#include <QDate>
#include <QJsonValue>
#include <QList>
#include <QString>

/// One task of a plan day.
struct UQRecoveredPlanItemModel {
    int ID = 0;
    QString taskType;
    bool isFinish = false;
    bool hasArticle = false;
    QString content;
    int dayorder = 0;
    QString iconURL;

    static UQRecoveredPlanItemModel from(const QJsonValue& json);
};

/// The user's running plan as seen on one day.
struct UQRecoveredPlanDailyPlanModel {
    QDate date; ///< of day number daydiff; invalid when not sent
    QString planName;
    int notFinishCount = 0; ///< unfinished tasks of earlier days
    int daydiff = 0;        ///< the start day is 1
    int totalDays = 0;      ///< 0 or less: no plan is running
    QList<UQRecoveredPlanItemModel> taskItems;
    int uplanID = 0; ///< the user's own run of the plan
    int planID = 0;
    int commentCount = 0;

    static UQRecoveredPlanDailyPlanModel from(const QJsonValue& json);
};

/// A plan on offer, or one of the user's past plans.
struct UQRecoveredPlanModel {
    int ID = 0;
    QString name;
    QDate createDate; ///< the start day; today unless the plan is running
    QString planDescribe;
    bool isCurPlan = false;
    int uplanID = 0; ///< whichever plan the user runs; -1 for none
    int commentCount = 0;

    static UQRecoveredPlanModel from(const QJsonValue& json);
    QString createDateString() const;
};

/// A comment on a plan.
struct UQRPCommentModel {
    int ID = 0;
    QString headImgurl;
    QString nickname;
    QString time;
    QString stationname;
    QString content;

    static UQRPCommentModel from(const QJsonValue& json);
};

/// A department, or a plan in a list of plans.
struct UQRecoveredPlanMainCategoryModel {
    QString Id;
    QString name;
    bool hasRequestSuccess = false;                     ///< the department's plans have been loaded
    QList<UQRecoveredPlanMainCategoryModel> dataSource; ///< the department's plans

    static UQRecoveredPlanMainCategoryModel from(const QJsonValue& json);
};

/// One page of the plans that a search has found, with the count of them all.
struct UQRecoveredPlanSearchPage {
    int totalCount = 0;
    QList<UQRecoveredPlanMainCategoryModel> results;

    static UQRecoveredPlanSearchPage from(const QJsonValue& json);
};
