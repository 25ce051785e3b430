#include "models/TodayPlan.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQHomeTodayHealthPlanTaskModel UQHomeTodayHealthPlanTaskModel::from(const QJsonValue& json)
{
    return {
        .Id = numberUQstringForKey(json, "id"),
        .name = numberUQstringForKey(json, "name"),
        .dayorder = intForKey(json, "dayorder"),
        .hasArticle = boolForKey(json, "hasArticle"),
    };
}

TodayPlan TodayPlan::from(const QJsonValue& json)
{
    // An answer that names no plan at all must not read as a plan with everything done.
    if (!json.isObject())
        return {};
    return {
        .planid = longForKey(json, "planid"),
        .uplanid = longForKey(json, "uplanid"),
        .tasks = recordsFrom<UQHomeTodayHealthPlanTaskModel>(json["notFinishTaskList"]),
    };
}
