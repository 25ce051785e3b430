#include "models/UQMyQuestionsModel.h"

#include "Common/json/Readers.h"

UQMyQuestionsModel UQMyQuestionsModel::from(const QJsonValue& json)
{
    return {
        .ID = numberUQstringForKey(json, "id"),
        .user_id = UQstringForKey(json, "user_id"),
        .msisdn = UQstringForKey(json, "msisdn"),
        .nick_name = UQstringForKey(json, "nick_name"),
        .user_img_url = UQstringForKey(json, "user_img_url"),
        .topic = UQstringForKey(json, "topic"),
        .content = UQstringForKey(json, "content"),
        .gmt_createtime = UQstringForKey(json, "gmt_createtime"),
        .reply_count = numberUQstringForKey(json, "reply_count"),
        .hide_name = UQstringForKey(json, "hide_name"),
        .status = numberUQstringForKey(json, "status"),
        .last_count = numberUQstringForKey(json, "last_count"),
        .last_reply_id = numberUQstringForKey(json, "last_reply_id"),
    };
}
