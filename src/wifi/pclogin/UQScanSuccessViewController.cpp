#include "wifi/pclogin/UQScanSuccessViewController.h"

#include "api/NetworkAccessCalls.h"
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

/// The close button's tap area is larger than its word, which sits at its top left.
constexpr qreal CloseAreaSize = 100;
constexpr QMarginsF CloseInsets{Screen::SideMargin, 32, 0, 0};
constexpr qreal PictureTop = 150;
constexpr qreal PictureHeight = 150;
constexpr qreal MessageInset = 10;
constexpr qreal MessageGap = 10;
constexpr qreal MessageHeight = 60;
constexpr QSizeF ActionSize{150, 36};
/// The action button's top, measured up from the screen's bottom.
constexpr qreal ActionRise = 126;
constexpr qreal ActionRadius = 4;

} // namespace

void UQScanSuccessViewController::viewDidLoad()
{
    setBackgroundColor(Qt::white);
    auto* closeButton = add<Button>(
        {0, 0, CloseAreaSize, CloseAreaSize}, "关闭",
        TextStyle{.size = Theme::LargeSize, .color = Theme::Blue, .align = Qt::AlignLeft | Qt::AlignTop});
    closeButton->setInsets(CloseInsets);
    closeButton->setOnTap({this, [this] { close(); }});

    auto* picture = add<ImageView>({0, PictureTop, W, PictureHeight}, "icon_cp");
    add<Label>(
        {MessageInset, picture->bottom() + MessageGap, W - 2 * MessageInset, MessageHeight},
        code ? "电脑上网畅享登录确认"
             : "“扫一扫”仅支持院内WiFi上网共享二维码，其他二维码扫描后续陆续开放，敬请期待~",
        TextStyle{.size = Theme::CaptionSize, .align = Qt::AlignHCenter, .lines = 0, .lineSpacing = 4});

    actionButton =
        add<Button>({{(W - ActionSize.width()) / 2, Screen::Height - ActionRise}, ActionSize},
                    code ? "登录" : "重新扫描", TextStyle{.size = Theme::HeadingSize, .color = Theme::Blue});
    actionButton->outlined(Theme::Blue, ActionRadius)
        ->setOnTap({this, &UQScanSuccessViewController::loginAction});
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
    actionButton->setEnabled(false);
    const auto failed = [this](const RequestError& error) {
        actionButton->setEnabled(true);
        // A refusal, or a reply that says nothing, is simply a failed login.
        if (error.isRefusal() || error.message().isEmpty())
            toast(LoginFailed);
        else
            showError(error.message(), this);
    };
    HTTPRequest::openPcNet(code->sn, code->mac, {this, &UQScanSuccessViewController::loginAnswered},
                           {this, failed});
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
