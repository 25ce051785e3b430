#include "app/push/PushRouter.h"

#include "Common/Notifications.h"
#include "Common/json/Readers.h"
#include "Common/shell/Tabs.h"
#include "app/push/PushPayload.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Alert.h"
#include "routes/LiveRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/WebRoutes.h"
#include "services/LoginGate.h"
#include "services/PushRouting.h"
#include "services/StartUpRefreshes.h"
#include "ui/factory/Prompts.h"

namespace {

constexpr Duration BannerDelay = 1s;
constexpr Duration ReturnHomeDelay = 1s;
/// By then the application has come to the front and the home tab is showing.
constexpr Duration OpenDelay = 1600ms;

void showTokenLoseAlertOnce()
{
    if (!ComponentsFactory::tokenInvalidViewIsShow())
        ComponentsFactory::showTokenLoseAlert({appLifetime(), PublicConfig::jumpLogin});
}

void openLiveTv()
{
    if (PublicConfig::isPlayState() == PublicConfig::TvGatewayLive)
        routes::push(routes::LiveTv{});
    else
        shell::tabs().jumpHome();
}

void pushVC(const QJsonObject& payload)
{
    if (!routes::mainNav())
        return;
    if (Page* page = PublicConfig::getViewControl(payload))
        routes::mainNav()->push(page);
}

} // namespace

void PushRouter::didReceiveMessageForApns(const QJsonObject& payload)
{
    using enum PushType;
    switch (pushTypeOf(payload)) {
    case Silent:
        return;
    case LoggedInElsewhere:
        return showTokenLoseAlertOnce();
    case WebAlert:
        return doWebViewAction(UQstringForKey(payload, "wap_url"), UQstringForKey(payload, "content"),
                               UQstringForKey(payload, "title"));
    case WebPage:
    case Product:
    case Topic:
        return showPushView(payload);
    case QueueCall:
    case Report:
    case Bill:
    case Booking:
    case ReviewDue:
        Clock::after(ReturnHomeDelay, {this, [] { shell::tabs().jumpHome(); }});
        return handToHome(payload);
    case LiveTv:
        return openLiveTv();
    case Pedometer:
        return routes::push(routes::Pedometer{});
    case NetworkHint:
        return Analytics::event("Push_Networkingway_click", "联网方式推送点击量");
    default:
        return handToHome(payload);
    }
}

void PushRouter::didReceiveMessageOnUIApplicationStateActive(const QJsonObject& payload)
{
    const Action open{this, [this, payload] { didReceiveMessageForApns(payload); }};
    Clock::after(BannerDelay, {this, [this, payload, open] { banner.post(pushBannerText(payload), open); }});
}

void PushRouter::networkDidReceiveMessage(const QJsonObject& message)
{
    const QJsonValue extras = message["extras"];
    switch (pushTypeOf(extras)) {
    case PushType::Silent:
        return;
    case PushType::LoggedInElsewhere:
        return showTokenLoseAlertOnce();
    case PushType::WebAlert:
        return doWebViewAction(UQstringForKey(extras, "wap_url"), UQstringForKey(message, "content"),
                               UQstringForKey(message, "title"));
    default:
        return showPushView(message);
    }
}

void PushRouter::showPushView(const QJsonObject& payload)
{
    shell::tabs().jumpHome();
    Clock::after(OpenDelay, {this, [payload] { pushVC(payload); }});
}

void PushRouter::handToHome(const QJsonObject& payload)
{
    Clock::after(OpenDelay, {this, [payload] { Notifications::PushHealthVC.post(payload); }});
}

void PushRouter::doWebViewAction(const QString& url, const QString& content, const QString& title)
{
    const routes::Web page{.url = url, .title = title, .cat_title = title};
    showAlert(title, content, {{"确定", {this, [page] { routes::push(page); }}}})->outlivePage();
}
