#include "models/DiscussionRecords.h"

#include "Common/json/Readers.h"

UQTopicOptionModel UQTopicOptionModel::from(const QJsonValue& json)
{
    return {
        .ID = longForKey(json, "id"),
        .title_id = longForKey(json, "title_id"),
        .vote_count = longForKey(json, "vote_count"),
        .total = longForKey(json, "total"),
        .options = UQstringForKey(json, "options"),
    };
}

UQTopicModel UQTopicModel::from(const QJsonValue& json)
{
    return {
        .ID = UQstringForKey(json, "id"),
        .msisdn = UQstringForKey(json, "msisdn"),
        .topic = UQstringForKey(json, "topic"),
        .title = UQstringForKey(json, "title"),
        .discuss_type = longForKey(json, "discuss_type"),
        .content = UQstringForKey(json, "content"),
        .gmt_createtime = UQstringForKey(json, "gmt_createtime"),
        .click_count = longForKey(json, "click_count"),
        .comment_count = longForKey(json, "comment_count"),
        .img_url = arrayObjectForKey(json, "img_url"),
        .user_id = UQstringForKey(json, "user_id"),
        .has_red_sign = UQstringForKey(json, "has_red_sign"),
        .myVote = longForKey(json, "myVote"),
        .issuer = UQstringForKey(json, "issuer"),
    };
}

UQCommentModel UQCommentModel::from(const QJsonValue& json)
{
    return {
        .ID = longForKey(json, "id"),
        .title_id = longForKey(json, "title_id"),
        .msisdn = UQstringForKey(json, "msisdn"),
        .title = UQstringForKey(json, "title"),
        .comment = UQstringForKey(json, "comment"),
        .gmt_createtime = UQstringForKey(json, "gmt_createtime"),
        .status = UQstringForKey(json, "status"),
        .issuer = UQstringForKey(json, "issuer"),
        .img_url_user = UQstringForKey(json, "img_url_user"),
    };
}

qint64 UQCommentModel::getTopId(const QList<UQCommentModel>& comments)
{
    return comments.isEmpty() ? 0 : comments.last().ID;
}
