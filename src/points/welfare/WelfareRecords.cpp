#include "points/welfare/WelfareRecords.h"

#include "Common/json/Readers.h"

AwardBannerModel AwardBannerModel::from(const QJsonValue& json)
{
    return {
        .cat_id = UQstringForKey(json, "cat_id"),
        .cat_title = UQstringForKey(json, "cat_title"),
        .cat_type = UQstringForKey(json, "cat_type"),
        .content = UQstringForKey(json, "content"),
        .img_url = UQstringForKey(json, "img_url"),
        .product_list = arrayObjectForKey(json, "product_list"),
        .product_type = UQstringForKey(json, "product_type"),
        .product_type_difference = UQstringForKey(json, "product_type_difference"),
        .show_type = UQstringForKey(json, "show_type"),
        .wap_url = UQstringForKey(json, "wap_url"),
    };
}

AwardTimeTaskModel AwardTimeTaskModel::from(const QJsonValue& json)
{
    return {
        .action_type = ActionType(intForKey(json, "action_type")),
        .action_status = intForKey(json, "action_status"),
        .task_id = UQstringForKey(json, "task_id"),
        .task_type = UQstringForKey(json, "task_type"),
        .task_name = UQstringForKey(json, "task_name"),
        .task_title = UQstringForKey(json, "task_title"),
        .web_url = UQstringForKey(json, "web_url"),
        .native_id = UQstringForKey(json, "native_id"),
    };
}

WelfareWallet WelfareWallet::from(const QJsonValue& json)
{
    return {.score = numberUQstringForKey(json, "score"), .balanceCents = centsForKey(json, "balance")};
}

UQMywelfareModel UQMywelfareModel::from(const QJsonValue& json)
{
    return {
        .score_ratio = UQstringForKey(json, "score_ratio"),
        .h_score = UQstringForKey(json, "h_score"),
        .img_url = UQstringForKey(json, "img_url"),
        .light = boolForKey(json, "light"),
    };
}
