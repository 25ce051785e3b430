#include "models/EarlyBirdRecords.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQBirdDay UQBirdDay::from(const QJsonValue& json)
{
    return {
        .date = UQstringForKey(json, "date"),
        .isToday = boolForKey(json, "istoday"),
        .hasSigned = boolForKey(json, "issign"),
    };
}

UQBirdSignInfoModel UQBirdSignInfoModel::from(const QJsonValue& json)
{
    return {
        .userId = UQstringForKey(json, "user_id"),
        .issueId = UQstringForKey(json, "issue_id"),
        .punchStatus = intForKey(json, "punch_status"),
        .signTime = UQstringForKey(json, "sign_time"),
        .times = intForKey(json, "times"),
        .timeList = recordsFrom<UQBirdDay>(json["timeList"]),
        .signImgUrl = UQstringForKey(json, "sign_img_url"),
        .issue_id = UQstringForKey(json, "issue_id"),
        .punch_prompt = UQstringForKey(json, "punch_prompt"),
    };
}

UQBirdLotteryInfoModel UQBirdLotteryInfoModel::from(const QJsonValue& json)
{
    return {
        .money = doubleForKey(json, "all_money"),
        .joinCount = intForKey(json, "join_count"),
        .signCount = intForKey(json, "sign_count"),
        .personTime = intForKey(json, "person_time"),
        .issue = UQstringForKey(json, "issue"),
        .date = UQstringForKey(json, "lottery_date"),
        .time = intForKey(json, "times"),
        .issueId = UQstringForKey(json, "issue_id"),
        .lotteryIntr = UQstringForKey(json, "lottery_intr"),
        .nextInfo = UQstringForKey(json, "nextInfo"),
    };
}

UQBirdTreasureModel UQBirdTreasureModel::from(const QJsonValue& json)
{
    return {
        .type = intForKey(json, "type"),
        .payStatus = intForKey(json, "pay_status"),
        .content = UQstringForKey(json, "content"),
        .payStatusName = UQstringForKey(json, "pay_status_name"),
        .money = doubleForKey(json, "money"),
        .account = UQstringForKey(json, "account"),
        .date = UQstringForKey(json, "date"),
    };
}

UQBirdActivityModel UQBirdActivityModel::from(const QJsonValue& json)
{
    return {
        .starttime = UQstringForKey(json, "starttime"),
        .issue = UQstringForKey(json, "issue"),
        .lotteryCount = UQstringForKey(json, "lottery_count"),
        .lotteryDate = UQstringForKey(json, "lottery_date"),
        .joinCount = UQstringForKey(json, "join_count"),
        .all_money = UQstringForKey(json, "all_money"),
        .person_time = UQstringForKey(json, "person_time"),
    };
}

UQBirdStakeOrder UQBirdStakeOrder::from(const QJsonValue& json)
{
    return {
        .orderId = UQstringForKey(json, "order_id"),
        .goodsName = UQstringForKey(json, "goods_name"),
        .desc = UQstringForKey(json, "desc"),
        .payCents = priceCentsForKey(json, "pay_money"),
    };
}

UQBirdOrderInfoModel UQBirdOrderInfoModel::from(const QJsonValue& json)
{
    return {
        .fields = json.toObject(),
    };
}
