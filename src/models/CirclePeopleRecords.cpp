#include "models/CirclePeopleRecords.h"

#include "Common/json/Readers.h"

UQTopManModel UQTopManModel::from(const QJsonValue& json)
{
    return {
        .userid = UQstringForKey(json, "user_id"),
        .nickName = UQstringForKey(json, "nick_name"),
        .imageUrlStr = UQstringForKey(json, "user_img_url"),
        .tieziCount = longForKey(json, "tiezi_count"),
        .fensiCount = longForKey(json, "fensi_count"),
        .status = boolForKey(json, "status"),
        .descp = UQstringForKey(json, "descp"),
        .score = UQstringForKey(json, "score"),
        .isDaRen = intForKey(json, "isDaren"),
        .isManager = intForKey(json, "isManager"),
    };
}

UQHomePageInfoModel UQHomePageInfoModel::from(const QJsonValue& json)
{
    return {
        .userId = UQstringForKey(json, "user_id"),
        .nickName = UQstringForKey(json, "nick_name"),
        .imageUrlStr = UQstringForKey(json, "user_img_url"),
        .tieZiCount = longForKey(json, "tiezi_count"),
        .watchCount = longForKey(json, "guanzhu_count"),
        .fansCount = longForKey(json, "fensi_count"),
        .quanziCount = longForKey(json, "quanzi_count"),
        .isWatch = boolForKey(json, "status"),
        .isMe = boolForKey(json, "is_me"),
        .replyCount = longForKey(json, "reply_count"),
        .storeCount = longForKey(json, "store_count"),
        .isDaren = intForKey(json, "isDaren"),
        .userDesc = UQstringForKey(json, "descp"),
    };
}

UQAnswerInfo UQAnswerInfo::from(const QJsonValue& json)
{
    return {
        .nickName = UQstringForKey(json, "nick_name"),
        .answer = UQstringForKey(json, "answer"),
        .reNickName = UQstringForKey(json, "re_nick_name"),
    };
}

UQTieZiInfo UQTieZiInfo::from(const QJsonValue& json)
{
    const QJsonArray quoted = arrayObjectForKey(json, "ansList");
    return {
        .tieziId = longForKey(json, "tiezi_id"),
        .userId = UQstringForKey(json, "user_id"),
        .nickName = UQstringForKey(json, "nick_name"),
        .imgUrl = UQstringForKey(json, "img_url"),
        .content = UQstringForKey(json, "content"),
        .answerInfo = quoted.size() == 1 ? std::optional(UQAnswerInfo::from(quoted.first())) : std::nullopt,
    };
}

UQHealthCircleMsgModel UQHealthCircleMsgModel::from(const QJsonValue& json)
{
    return {
        .replyId = longForKey(json, "reply_id"),
        .answerId = longForKey(json, "answer_id"),
        .userId = UQstringForKey(json, "user_id"),
        .nickName = UQstringForKey(json, "nick_name"),
        .reNickName = UQstringForKey(json, "re_nick_name"),
        .userImgUrl = UQstringForKey(json, "user_img_url"),
        .gmtCreatetime = UQstringForKey(json, "gmt_createtime"),
        .comment = UQstringForKey(json, "comment"),
        .isChange = boolForKey(json, "isChange"),
        .tieZiInfo = UQTieZiInfo::from(json["tzinfo"]),
    };
}

UQRecommendInfoModel UQRecommendInfoModel::from(const QJsonValue& json)
{
    const int type = intForKey(json, "type");
    const QJsonValue post = type == Post ? json["tieziInfo"] : QJsonValue();
    const QJsonValue topic = type == Topic ? json["topicInfo"] : QJsonValue();
    const QJsonValue& subject = type == Post ? post : topic;
    return {
        .sendtime = UQstringForKey(json, "sendtime"),
        .type = type,
        .content = UQstringForKey(subject, "content"),
        .recordId = UQstringForKey(subject, "id"),
        .nickName = UQstringForKey(post, "nick_name"),
        .userId = UQstringForKey(post, "user_id"),
        .userImgUrl = UQstringForKey(post, "user_img_url"),
        .imgUrl = UQstringForKey(topic, "img_url"),
        .topic = UQstringForKey(topic, "topic"),
    };
}

UQBeansInfo UQBeansInfo::from(const QJsonValue& json)
{
    return {.week_score = UQstringForKey(json, "week_score"),
            .month_score = UQstringForKey(json, "month_score")};
}

UQRecommendTopInfo UQRecommendTopInfo::from(const QJsonValue& json)
{
    return {
        .num = UQstringForKey(json, "num").toInt(),
        .img_url = UQstringForKey(json, "img_url"),
        .content = UQstringForKey(json, "content"),
    };
}
