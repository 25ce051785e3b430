#include "wifi/bar/UQWifiNetDriftingView.h"

#include "Common/session/LocalLogout.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Home.h"
#include "api/NetworkAccessCalls.h"
#include "models/ZVUserNetInfo.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "routes/MallRoutes.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"
#include "wifi/bar/UQLocalHispitalServiceView.h"
#include "wifi/bar/UQWifiNetTopView.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal NoteTop = UQWifiNetTopView::Height;
constexpr qreal NoteHeight = 28;
constexpr qreal LineThickness = 1;
/// The sign before the note, centred with it.
constexpr qreal SignSize = 15;
constexpr qreal SignTop = 7;
constexpr qreal SignGap = 4;

} // namespace

UQWifiNetDriftingView::UQWifiNetDriftingView(const Frame& frame)
    : View(frame),
      uqWifiNetTopView(add<UQWifiNetTopView>({0, 0, W, NoteTop})),
      serviceView(add<UQLocalHispitalServiceView>({0, NoteTop + NoteHeight, W, 0}))
{
    setBackgroundColor(Qt::white);
    layoutNote();
    setHeight(serviceView->bottom());
    uqWifiNetTopView->refreshNet = {this, &UQWifiNetDriftingView::getUserSpeedStatus};
    serviceView->onHospitalName = {uqWifiNetTopView, &UQWifiNetTopView::setHospitalName};
    serviceView->onResize = {this, [this] { setHeight(serviceView->bottom()); }};
}

void UQWifiNetDriftingView::layoutNote()
{
    add<Hairline>({0, NoteTop, W, LineThickness}, Theme::PaleLine);
    auto* note = add<Label>({0, NoteTop, W, NoteHeight}, "上网过程中，请确保APP为打开状态",
                            TextStyle{.size = Theme::FootnoteSize});
    note->fitWidth();
    auto* icon = add<ImageView>(
        {(W - note->width() - SignSize - SignGap) / 2, NoteTop + SignTop, SignSize, SignSize}, "gradesigh");
    note->setLeft(icon->right() + SignGap);
}

void UQWifiNetDriftingView::getUserSpeedStatus()
{
    serviceView->requestService();
    if (!ZVUser_Info::hasLogin())
        return uqWifiNetTopView->updateByUserNetInfoUnLogin();
    HTTPRequest::getUserNetworkSpeed({this, &UQWifiNetDriftingView::statusAnswered},
                                     {this, [this](const RequestError& error) {
                                          if (error.isUnauthorized())
                                              loginRefused();
                                      }});
}

void UQWifiNetDriftingView::statusAnswered(const ZVUserNetInfo& status)
{
    ZVUser_Info::getUserInfo().isSpeedStatus = status.is_speed;
    uqWifiNetTopView->updateByUserNetInfo(status);
}

void UQWifiNetDriftingView::loginRefused()
{
    ComponentsFactory::logout();
    uqWifiNetTopView->updateByUserNetInfoUnLogin();
    shell::home().ftWifiStatusRefresh();
}

void UQWifiNetDriftingView::jfcjBtnClick()
{
    Analytics::event("kttshy", "开通提速会员点击量");
    openShop();
}

void UQWifiNetDriftingView::cashBtnClick()
{
    Analytics::event("msqdh", "马上去兑换点击量");
    openShop();
}

void UQWifiNetDriftingView::openShop()
{
    PublicConfig::authenticateRun({this, [] { routes::push(routes::Shop{}); }});
}
