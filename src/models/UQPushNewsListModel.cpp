#include "models/UQPushNewsListModel.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQPushNewsDetailModel UQPushNewsDetailModel::from(const QJsonValue& json)
{
    return {
        .zx_id = numberUQstringForKey(json, "id"),
        .title = UQstringForKey(json, "title"),
        .img_url = UQstringForKey(json, "img_url"),
        .type = intForKey(json, "type"),
        .h5_url = UQstringForKey(json, "h5_url"),
        .wap_url = UQstringForKey(json, "wap_url"),
        .good_id = numberUQstringForKey(json, "good_id"),
        .ask_id = numberUQstringForKey(json, "ask_id"),
    };
}

UQPushNewsListModel UQPushNewsListModel::from(const QJsonValue& json)
{
    return {
        .Id = numberUQstringForKey(json, "id"),
        .pushtime = UQstringForKey(json, "pushtime"),
        .zixunList = recordsFrom<UQPushNewsDetailModel>(json["zixunlist"]),
    };
}

UQPushNewsListModel UQPushNewsListModel::fromPushGoods(const QJsonValue& json)
{
    UQPushNewsListModel record = from(json);
    record.zixunList = recordsFrom<UQPushNewsDetailModel>(json["storelist"]);
    return record;
}
