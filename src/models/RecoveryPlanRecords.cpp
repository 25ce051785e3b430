#include "models/RecoveryPlanRecords.h"

#include "Common/json/Readers.h"
#include "models/Records.h"
#include "platform/core/Clock.h"

namespace {

constexpr auto dayFormat = "yyyyMMdd";

QDate dayFrom(const QJsonValue& text)
{
    return QDate::fromString(text.toString(), dayFormat);
}

} // namespace

UQRecoveredPlanItemModel UQRecoveredPlanItemModel::from(const QJsonValue& json)
{
    return {
        .ID = intForKey(json, "id"),
        .taskType = json["tasktype"].toString(),
        .isFinish = boolForKey(json, "isfinish"),
        .hasArticle = boolForKey(json, "hasArticle"),
        .content = json["content"].toString(),
        .dayorder = intForKey(json, "dayorder"),
        .iconURL = json["iconUrl"].toString(),
    };
}

UQRecoveredPlanDailyPlanModel UQRecoveredPlanDailyPlanModel::from(const QJsonValue& json)
{
    return {
        .date = dayFrom(json["date"]),
        .planName = json["planname"].toString(),
        .notFinishCount = intForKey(json, "notFinishCount"),
        .daydiff = intForKey(json, "daydiff"),
        .totalDays = intForKey(json, "totalDays"),
        .taskItems = recordsFrom<UQRecoveredPlanItemModel>(json["curTask"]),
        .uplanID = intForKey(json, "uplanid"),
        .planID = intForKey(json, "planid"),
        .commentCount = intForKey(json, "commentCount"),
    };
}

UQRecoveredPlanModel UQRecoveredPlanModel::from(const QJsonValue& json)
{
    if (!json.isObject())
        return {};
    return {
        .ID = intForKey(json, "id"),
        .name = json["name"].toString(),
        .createDate = boolForKey(json, "isCurPlan") ? dayFrom(json["time"]) : Clock::today(),
        .planDescribe = json["descripion"].toString(),
        .isCurPlan = boolForKey(json, "isCurPlan"),
        .uplanID = intForKey(json, "uplanid"),
        .commentCount = intForKey(json, "commentCount"),
    };
}

UQRPCommentModel UQRPCommentModel::from(const QJsonValue& json)
{
    return {
        .ID = intForKey(json, "id"),
        .headImgurl = json["headImgurl"].toString(),
        .nickname = json["nickname"].toString(),
        .time = json["time"].toString(),
        .stationname = json["stationname"].toString(),
        .content = json["content"].toString(),
    };
}

UQRecoveredPlanMainCategoryModel UQRecoveredPlanMainCategoryModel::from(const QJsonValue& json)
{
    return {
        .Id = UQstringForKey(json, "id"),
        .name = UQstringForKey(json, "name"),
    };
}

UQRecoveredPlanSearchPage UQRecoveredPlanSearchPage::from(const QJsonValue& json)
{
    return {.totalCount = textOf(json["totalCount"]).toInt(),
            .results = recordsFrom<UQRecoveredPlanMainCategoryModel>(json["results"])};
}

QString UQRecoveredPlanModel::createDateString() const
{
    return createDate.toString(dayFormat);
}
