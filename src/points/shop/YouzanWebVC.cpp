#include "points/shop/YouzanWebVC.h"

#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "platform/clients/WebShopClient.h"
#include "platform/core/Runtime.h"
#include "platform/device/Outside.h"
#include "platform/pages/NavigationStack.h"
#include "services/LoginGate.h"
#include "ui/alerts/UQAlertController.h"

namespace {

constexpr Frame CloseFrame{34, 21, 44, 44};
constexpr QColor CloseColour{Theme::HintText};

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host()
           && a.port(a.scheme() == "https" ? 443 : 80) == b.port(b.scheme() == "https" ? 443 : 80);
}

} // namespace

bool YouzanWebVC::isShopPage(const QUrl& url)
{
    return std::ranges::any_of(configuration().list("partners/web_shop"), [&](const QString& host) {
        return sameOrigin(url, QUrl(host.contains("://") ? host : "https://" + host));
    });
}

void YouzanWebVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    webView = add<WebView>(Screen::BelowNavBar);
    webView->setBackgroundColor(Qt::white);
    webView->onNavigation = {this, &YouzanWebVC::decide};
    webView->onLoadStart = {this, [this] { setCurrentTitle("载入中..."); }};
    webView->onLoadFinish = {this, &YouzanWebVC::loadFinished};
    shareButton = setRightBy("分享", {this, &YouzanWebVC::shareButtonItemAction});
    shareButton->setEnabled(false);
    webView->load(QUrl(loadUrl));
}

void YouzanWebVC::goBack()
{
    if (webView && webView->canGoBack())
        return webView->goBack();
    ZVSuperViewController::goBack();
}

void YouzanWebVC::loadFinished()
{
    setCurrentTitle(webView->title());
    if (const QString script = WebShopClient::pageLoadedScript(); !script.isEmpty())
        webView->runScript(script);
    if (webView->canGoBack())
        showCloseBtn();
    else
        hideCloseBtn();
}

void YouzanWebVC::decide(WebView::Navigation& navigation)
{
    if (navigation.url.scheme().startsWith("http")) {
        // Another document takes the view: what the one before asked is no longer its to hear.
        if (navigation.isMainFrame)
            ++document;
        return;
    }
    const QString message = WebShopClient::messageName(navigation.url);
    if (message.isEmpty())
        return;
    navigation.refuse();
    // Messages are answered only while the view shows one of the shop's own pages, and never for a frame:
    // the view may have been led to any site.
    if (!navigation.isMainFrame || !isShopPage(webView->url()))
        return;

    if (message == "check_login") {
        if (ZVUser_Info::getUserInfo().my_isLogin)
            return layoutLoginInfo();
        // The login page covers the shop meanwhile, and the page may move on: only the page that asked is
        // answered, and only while it is still the shop's.
        const auto loggedIn = [this, asker = document] {
            if (ZVUser_Info::getUserInfo().my_isLogin && asker == document && isShopPage(webView->url()))
                layoutLoginInfo();
        };
        PublicConfig::authenticateRun({this, loggedIn}, {this, [this] { goBack(); }});
    } else if (message == "share_data") {
        parseShareData(navigation.url);
    } else if (message == "web_ready") {
        shareButton->setEnabled(true);
    }
}

void YouzanWebVC::layoutLoginInfo()
{
    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    webView->runScript(WebShopClient::loginScript({.id = user.my_User_id,
                                                   .name = ZVCommonTool::getUserName(),
                                                   .nickname = user.my_nickName,
                                                   .telephone = user.my_phoneNumber,
                                                   .avatar = user.my_img_url,
                                                   .gender = "1"}));
}

void YouzanWebVC::shareButtonItemAction()
{
    if (const QString script = WebShopClient::shareClickScript(); !script.isEmpty())
        webView->runScript(script);
}

void YouzanWebVC::parseShareData(const QUrl& link)
{
    const WebShopClient::ShareInfo info = WebShopClient::shareInfo(link);
    const QString text = info.title + "\r" + info.link;
    // An alert breaks lines only at a line feed.
    UQAlertController::showAlert("数据已经复制到黏贴版", QString(text).replace('\r', '\n'), "好的");
    Device::copyToClipboard(text);
}

void YouzanWebVC::showCloseBtn()
{
    if (!closeBtn) {
        closeBtn = navgationView->add<Button>(CloseFrame, "关闭",
                                              TextStyle{.size = Theme::LeadSize, .color = CloseColour});
        closeBtn->setOnTap({this, [this] { ZVSuperViewController::goBack(); }});
    }
    closeBtn->show();
}

void YouzanWebVC::hideCloseBtn()
{
    if (closeBtn)
        closeBtn->hide();
}
