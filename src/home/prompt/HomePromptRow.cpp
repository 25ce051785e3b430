#include "home/prompt/HomePromptRow.h"

#include "Common/json/Readers.h"
#include "Common/shell/Network.h"
#include "api/ActivityBannerCalls.h"
#include "platform/core/UserDefaults.h"

namespace {

/// The last hot activity as the server sent it, with a mark for whether it is still to be shown.
constexpr auto ActivityKey = "localAdvertising";
constexpr auto UnseenMark = "needShownew";

QJsonObject storedActivity()
{
    return UserDefaults::value(ActivityKey).toObject();
}

void storeActivity(QJsonObject activity, bool isUnseen)
{
    activity[UnseenMark] = isUnseen ? "YES" : "NO";
    UserDefaults::set(ActivityKey, activity);
}

/// An activity that has been opened stays seen.
void saveAdvertisingToLocal(const QJsonObject& activity)
{
    const QJsonObject stored = storedActivity();
    if (stored.isEmpty()
        || HomePageBannerItem::from(stored).cat_id != HomePageBannerItem::from(activity).cat_id)
        storeActivity(activity, true);
}

} // namespace

HomePromptRow::HomePromptRow(const Frame& frame)
    : View(frame), homeTableHeadView(add<UQHomeTableHeadView>({0, 0, Screen::Width, Height}))
{
    homeTableHeadView->didHide = {this, &HomePromptRow::removeNoNetPromp};
    homeTableHeadView->headViewClick = {this, [this] {
                                            storeActivity(storedActivity(), false);
                                            removeNoNetPromp();
                                        }};
}

void HomePromptRow::reloadNetStatusPrompt()
{
    const NetworkState network = shell::network().status();
    if (network == NetworkState::Unknown)
        return removeNoNetPromp();
    if (network == NetworkState::None)
        return showPrompt(Kind::NoNetwork);

    const UQNetMangerModel online = UQNetMangerTool::onlineState();
    if (intOf(online.type) == 0)
        return requestActivity();

    using enum UQNetMangerModel::Obstacle;
    switch (online.obstacle()) {
    case RealNameLogin:
    case FollowAccount:
        return showPrompt(Kind::WifiAction, {.online = online});
    case Offline:
        return showPrompt(Kind::Trouble);
    case None:
    case Other:
        return removeNoNetPromp();
    }
}

void HomePromptRow::reloadNetStatusPrompt(const QJsonObject& prompt)
{
    showPrompt(prompt.isEmpty() ? Kind::None : Kind::NetworkStatus,
               {.status = NetStatusPrompt::from(prompt)});
}

void HomePromptRow::requestActivity()
{
    const QObject* request = activityRequest.renew();
    HTTPRequest::getHotActivity({request, [this](const QJsonObject& newest) { activityArrived(newest); }},
                                {request, [this] { removeNoNetPromp(); }});
}

void HomePromptRow::activityArrived(const QJsonObject& newest)
{
    if (newest.isEmpty())
        return removeNoNetPromp();

    saveAdvertisingToLocal(newest);
    const QJsonObject activity = storedActivity();
    showPrompt(activity[UnseenMark] == "YES" ? Kind::Activity : Kind::None,
               {.activity = HomePageBannerItem::from(activity)});
}

void HomePromptRow::showPrompt(Kind kind, const PromptDetails& details)
{
    activityRequest.drop();
    isDue = kind != Kind::None;
    homeTableHeadView->reloadData(kind, details);
    onChange();
}
