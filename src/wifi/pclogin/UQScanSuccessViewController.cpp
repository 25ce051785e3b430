#include "wifi/pclogin/UQScanSuccessViewController.h"

#include "api/frame/Call.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/core/Runtime.h"
#include "platform/pages/Window.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr auto AnalyticsName = "二维码成功页面";
constexpr auto LoginFailed = "登录失败";
constexpr Duration ReturnHomeDelay = 3s;

} // namespace

void UQScanSuccessViewController::viewDidLoad()
{
    setBackgroundColor(Qt::white);
    auto* closeButton = add<Button>(
        {0, 0, 100, 100}, "关闭",
        TextStyle{.size = Theme::LargeSize, .color = Theme::Blue, .align = Qt::AlignLeft | Qt::AlignTop});
    closeButton->setInsets({15, 32, 0, 0});
    closeButton->setOnTap({this, [this] { close(); }});

    auto* picture = add<ImageView>({0, 150, W, 150}, "icon_cp");
    add<Label>(
        {10, picture->bottom() + 10, W - 20, 60},
        code ? "电脑上网畅享登录确认"
             : "“扫一扫”仅支持院内WiFi上网共享二维码，其他二维码扫描后续陆续开放，敬请期待~",
        TextStyle{.size = Theme::CaptionSize, .align = Qt::AlignHCenter, .lines = 0, .lineSpacing = 4});

    actionButton = add<Button>({(W - 150) / 2, Screen::Height - 126, 150, 36}, code ? "登录" : "重新扫描",
                               TextStyle{.size = Theme::HeadingSize, .color = Theme::Blue});
    actionButton->outlined(Theme::Blue, 4)->setOnTap({this, &UQScanSuccessViewController::loginAction});
}

void UQScanSuccessViewController::viewWillAppear()
{
    Window::current().setStatusBarStyle(StatusBarStyle::Dark);
    Analytics::beginPage(AnalyticsName);
}

void UQScanSuccessViewController::viewWillDisappear()
{
    Analytics::endPage(AnalyticsName);
}

void UQScanSuccessViewController::loginAction()
{
    if (!code)
        return close();
    const QString address = code->loginAddress();
    if (address.isEmpty())
        return toast(LoginFailed);

    actionButton->setEnabled(false);
    api::get(address).done({this, &UQScanSuccessViewController::loginAnswered},
                           {this, [this](const RequestError& error) {
                                actionButton->setEnabled(true);
                                // A refusal, or a reply that says nothing, is simply a failed login.
                                if (error.isRefusal() || error.message().isEmpty())
                                    toast(LoginFailed);
                                else
                                    showError(error.message(), this);
                            }});
}

void UQScanSuccessViewController::loginAnswered()
{
    toast("登录连网成功，3S后将自动返回首页");
    // The return is promised to the user, so it happens even when this page has been closed meanwhile.
    Clock::after(ReturnHomeDelay, {appLifetime(), [page = QPointer(this)] { jumpHome(page); }});
}

void UQScanSuccessViewController::jumpHome(UQScanSuccessViewController* page)
{
    if (page)
        page->close();
    PublicConfig::returnToTabs();
    shell::tabs().select(Tab::Home);
}
