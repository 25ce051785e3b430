#include "models/UQCircleContentModel.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQPostBodyItem UQPostBodyItem::from(const QJsonValue& json)
{
    return {
        .web_url = UQstringForKey(json, "web_url"),
        .url_desc = UQstringForKey(json, "url_desc"),
        .img_url = UQstringForKey(json, "img_url"),
        .width = UQstringForKey(json, "width").toDouble(),
        .height = UQstringForKey(json, "height").toDouble(),
        .img_desc = UQstringForKey(json, "img_desc"),
        .topic = UQstringForKey(json, "topic"),
    };
}

UQUserInfoModel UQUserInfoModel::from(const QJsonValue& json)
{
    return {
        .userId = UQstringForKey(json, "user_id"),
        .nickName = UQstringForKey(json, "nick_name"),
        .imageStr = UQstringForKey(json, "user_img_url"),
        .isDaren = intForKey(json, "isDaren"),
        .isManager = intForKey(json, "isManager"),
    };
}

UQCircleContentModel UQCircleContentModel::from(const QJsonValue& json)
{
    const bool hasNestedAuthor = json["userinfo"].isObject();
    const auto author = UQUserInfoModel::from(hasNestedAuthor ? json["userinfo"] : json);
    UQCircleContentModel record{
        .recordId = UQstringForKey(json, "tiezi_id"),
        .contentId = longForKey(json, "id"),
        .circle = UQstringForKey(json, "circle"),
        .time = UQstringForKey(json, "gmt_createtime"),
        .content = UQstringForKey(json, "content"),
        .visitCount = longForKey(json, "visit_count"),
        .replyCount = longForKey(json, "reply_count"),
        .yesCount = longForKey(json, "yes_count"),
        .circleId = longForKey(json, "circle_id"),
        .imageList = recordsFrom<UQPostBodyItem>(json["imgList"]),
        .address = UQstringForKey(json, "address"),
        .topicId = UQstringForKey(json, "topic_id"),
        .topic = UQstringForKey(json, "topic"),
        .title = UQstringForKey(json, "title"),
        .isFormat = boolForKey(json, "isFormat"),
        .userInfo = hasNestedAuthor ? std::optional(author) : std::nullopt,
        .hasYes = boolForKey(json, "has_yes"),
        .isDaren = author.isDaren,
        .isManager = author.isManager,
        .isStore = boolForKey(json, "isStore"),
        .isJoinCircle = boolForKey(json, "ismytype"),
        .nickName = author.nickName,
        .status = boolForKey(json, "status"),
        .userId = author.userId,
        .imageStr = author.imageStr,
        .isTop = boolForKey(json, "istop"),
    };
    if (record.recordId.isEmpty())
        record.recordId = UQstringForKey(json, "id");
    const QString marker = '#' + record.topic + '#';
    if (!record.topicId.isEmpty() && !record.content.startsWith(marker))
        record.content.prepend(marker + ' ');
    return record;
}

QStringList UQCircleContentModel::imageUrls() const
{
    QStringList addresses;
    for (const UQPostBodyItem& picture : imageList)
        addresses.append(picture.img_url);
    return addresses;
}

UQPinnedPostModel UQPinnedPostModel::from(const QJsonValue& json)
{
    return {
        .id = json["id"].toVariant().toLongLong(),
        .descp = json["descp"].toString(),
        .post = UQCircleContentModel::from(json),
    };
}
