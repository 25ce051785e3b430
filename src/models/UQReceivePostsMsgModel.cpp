#include "models/UQReceivePostsMsgModel.h"

#include "Common/json/Readers.h"

UQReceivePostsMsgModel UQReceivePostsMsgModel::from(const QJsonValue& json)
{
    return {
        .Id = UQstringForKey(json, "Id"),
        .tiezi_id = UQstringForKey(json, "tiezi_id"),
        .user_id = UQstringForKey(json, "user_id"),
        .answer_id = UQstringForKey(json, "answer_id"),
        .nick_name = UQstringForKey(json, "nick_name"),
        .comment = UQstringForKey(json, "comment"),
        .gmt_createtime = UQstringForKey(json, "gmt_createtime"),
        .user_img_url = UQstringForKey(json, "user_img_url"),
        .re_comment = UQstringForKey(json, "re_comment"),
        .re_user_id = UQstringForKey(json, "re_user_id"),
        .re_nick_name = UQstringForKey(json, "re_nick_name"),
        .reply_id = UQstringForKey(json, "reply_id"),
        .circle = UQstringForKey(json, "circle"),
        .has_red = boolForKey(json, "has_red"),
        .type_id = numberUQstringForKey(json, "type_id"),
        .ismytype = boolForKey(json, "ismytype"),
    };
}
