#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// One of today's unfinished tasks.
struct UQHomeTodayHealthPlanTaskModel {
    QString Id;
    QString name;
    int dayorder = 0; ///< the day of the plan that it belongs to
    bool hasArticle = false;

    static UQHomeTodayHealthPlanTaskModel from(const QJsonValue& json);
};

/// What is left for today of the user's recovery plan. By default there is no plan.
struct TodayPlan {
    static constexpr qint64 NoPlan = -1;

    qint64 planid = NoPlan;
    qint64 uplanid = 0; ///< the user's own run of the plan
    QList<UQHomeTodayHealthPlanTaskModel> tasks;

    /// Reads {"planid", "uplanid", "notFinishTaskList"}.
    static TodayPlan from(const QJsonValue& json);

    bool exists() const { return planid != NoPlan; }
};
