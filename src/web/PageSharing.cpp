#include "web/PageSharing.h"

#include "Common/Notifications.h"
#include "Common/json/Readers.h"
#include "share/ShareHelpers.h"
#include "share/ShareSheet.h"
#include "ui/overlays/Messages.h"

QString sharedDescription(const QString& description)
{
    constexpr qsizetype Limit = 1024;
    if (description.isEmpty())
        return " ";
    return description.size() > Limit ? description.left(Limit - 1) : description;
}

PageSharing::PageSharing()
{
    Notifications::ShareResult.observe({this, &PageSharing::didReceiveShareData});
}

PageSharing::~PageSharing()
{
    if (sheet)
        sheet->deleteLater();
}

void PageSharing::offer(const QString& url, const QString& fallbackTitle)
{
    sheet = showShareSheet({this, [this, url, fallbackTitle](int index) {
                                awaitsOutcome = true;
                                PublicConfig::shareWork(index + 1, url,
                                                        shareTitle.isEmpty() ? fallbackTitle : shareTitle,
                                                        sharedDescription(shareDescription), shareIconUrl);
                            }});
}

void PageSharing::shareActivity(const QJsonValue& activity, const Reply& reply)
{
    answerPage(false);
    shareCallback = reply;
    awaitsOutcome = true;
    PublicConfig::shareActivityWork(intForKey(activity, "type"), UQstringForKey(activity, "url"),
                                    UQstringForKey(activity, "title"),
                                    UQstringForKey(activity, "description"), shareIconUrl);
}

void PageSharing::didReceiveShareData(bool succeeded)
{
    if (!std::exchange(awaitsOutcome, false))
        return;
    toast(succeeded ? "分享成功" : "分享失败");
    answerPage(succeeded);
}

void PageSharing::answerPage(bool succeeded)
{
    std::exchange(shareCallback, {})(QJsonObject{{"result", succeeded ? "1" : "0"}});
}
