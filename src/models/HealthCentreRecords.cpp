#include "models/HealthCentreRecords.h"

#include "Common/json/Readers.h"

UQTodaySign UQTodaySign::from(const QJsonValue& json)
{
    return {
        .isSign = boolForKey(json, "isSign"),
        .score = intForKey(json, "score"),
    };
}

UQAchievementMedalModel UQAchievementMedalModel::from(const QJsonValue& json)
{
    return {
        .img_url = UQstringForKey(json, "img_url"),
        .name = UQstringForKey(json, "name"),
        .isFinished = boolForKey(json, "isFinished"),
        .medalId = UQstringForKey(json, "id"),
    };
}

UQWorldHero UQWorldHero::from(const QJsonValue& json)
{
    return {
        .imgUrl = UQstringForKey(json, "img_url"),
        .nickName = UQstringForKey(json, "nick_name"),
        .hScore = numberUQstringForKey(json, "h_score"),
    };
}

UQFightListModel UQFightListModel::from(const QJsonValue& json)
{
    return {.Id = UQstringForKey(json, "id"),
            .title = UQstringForKey(json, "title"),
            .img_url = UQstringForKey(json, "img_url"),
            .web_url = UQstringForKey(json, "web_url"),
            .j_count = UQstringForKey(json, "j_count", "0"),
            .click_count = UQstringForKey(json, "click_count", "0")};
}

AwardEntry AwardEntry::from(const QJsonValue& json)
{
    return {
        // What is drawn from the entry is taken only where the server wrote text.
        .img_url = getStringValueForKey(json, "img_url"),
        .name = getStringValueForKey(json, "name"),
        .desc = getStringValueForKey(json, "desc"),
        .type = UQstringForKey(json, "type"),
        .h5_url = UQstringForKey(json, "h5_url"),
        .umengEventName = UQstringForKey(json, "umengEventName"),
        .umengEventDes = UQstringForKey(json, "umengEventDes"),
    };
}

UQUserLevel UQUserLevel::from(const QJsonValue& json)
{
    return {
        .nowLevel = intForKey(json, "nowLevel"),
        .h_score = longForKey(json, "h_score"),
        .nextHscore = longForKey(json, "nextHscore"),
    };
}

UQLevelRight UQLevelRight::from(const QJsonValue& json)
{
    return {
        .level = intForKey(json, "level"),
        .userLevel = intForKey(json, "userLevel"),
        .conditions = getStringValueForKey(json, "conditions"),
        .reward = getStringValueForKey(json, "reward"),
    };
}
