#include "mine/notices/UQNotificationListModel.h"

#include "Common/json/Readers.h"
#include "Common/text/Measuring.h"
#include "platform/view/Screen.h"
#include "ui/Theme.h"

namespace {

constexpr qreal ContentInset = 18;
constexpr qreal MostContentHeight = 1000;

} // namespace

UQNotificationListModel UQNotificationListModel::from(const QJsonValue& json)
{
    const QJsonValue honor = json["honor"];
    UQNotificationListModel notice{
        .task_id = numberUQstringForKey(json, "task_id"),
        .gmt_creattime = UQstringForKey(json, "gmt_creattime"),
        .content = UQstringForKey(json, "content"),
        .title = UQstringForKey(json, "title"),
        .type = numberUQstringForKey(json, "type").toInt(),
        .h5Url = json["h5Url"].isString() ? json["h5Url"].toString() : QString(),
        .honorId = honor["honorId"].isString() ? honor["honorId"].toString() : QString("0"),
    };
    const QSizeF room = PublicConfig::autoLabelSize(
        notice.content, {Screen::Width - ContentInset, MostContentHeight}, Theme::BodySize);
    notice.height = int(room.height() + 1);
    return notice;
}
