#include "web/ZVWebViewController.h"

#include "Common/http/Address.h"
#include "Common/session/ZVUser_Info.h"
#include "platform/clients/PaymentClient.h"
#include "platform/device/Outside.h"
#include "platform/web/WebProfile.h"
#include "services/PublicStatistics.h"
#include "share/ShareHelpers.h"
#include "web/FavouriteButton.h"
#include "web/Interception.h"
#include "web/OperatorActions.h"
#include "web/PageMeta.h"
#include "web/bridge/PhotoUpload.h"

namespace {

constexpr qreal W = Screen::Width;

/// The bar holds back and close at the left, favourite and share at the right.
constexpr Frame TitleFrame{96, 30, W - 2 * 96, 24};
constexpr qreal BackWidth = 46;
constexpr qreal CloseLeft = 48;
constexpr qreal BarButtonWidth = 44;
constexpr qreal FavouriteRight = 48;
constexpr qreal ShareRight = 7;
constexpr qreal ShareGlyphSize = 20;
constexpr qreal CloseWordWidth = 64;
constexpr qreal CloseWordRight = 5;

/// They take away the banners that mobile carriers slip into pages. Each may fail by itself.
constexpr std::array CarrierBannerScripts{"document.getElementById('_mainbtn').style.display = 'none';",
                                          "document.getElementById('yd_f_gg').style.display = 'none';",
                                          "close_yd_AD();"};

void takeIfGiven(QString& kept, const QString& value)
{
    if (!value.isEmpty())
        kept = value;
}

/// Some of the operator's pages are opened with the user's token, which must not travel with a shared link.
QString withoutToken(QString address)
{
    return address.replace("token=" + Address::encode(ZVUser_Info::getUserInfo().my_token), "token=");
}

} // namespace

ZVWebViewController::ZVWebViewController(const routes::Web& route) : opener(route)
{
    setCurrentTitle(opener.title);
}

ZVWebViewController::~ZVWebViewController() = default;

void ZVWebViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    opener.delayBlock();
    layoutBar();
    makeWebView();
    updateHistoryButtons();
}

void ZVWebViewController::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    PaymentClient::hideBankKeyboard();
}

void ZVWebViewController::layoutBar()
{
    titleLabel->setFrame(TitleFrame);

    leftButton->removeFromSuperview();
    leftButton = navgationView->add<Button>({0, Screen::StatusBarHeight, BackWidth, Screen::BarHeight},
                                            Picture("h5fanhui.png"), "返回");
    // Where the other pages have theirs, so that the arrow stays put from a page to a web page.
    leftButton->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    leftButton->setInsets({BackArrowInset, 0, 0, 0});
    leftButton->setOnTap({this, &ZVWebViewController::goBack});
    closeBtn =
        navgationView->add<Button>({CloseLeft, Screen::StatusBarHeight, BarButtonWidth, Screen::BarHeight},
                                   Picture("h5guanbi.png"), "关闭");
    closeBtn->setOnTap({this, &ZVWebViewController::leave});

    collectBtn = navgationView->add<FavouriteButton>(
        {W - FavouriteRight - BarButtonWidth, Screen::StatusBarHeight, BarButtonWidth, Screen::BarHeight});
    collectBtn->onBusy = {this, &ZVWebViewController::showLoadingView};
    collectBtn->onIdle = {this, &ZVWebViewController::removeLoadingView};
    shareBtn = navgationView->add<Button>(
        {W - ShareRight - BarButtonWidth, Screen::StatusBarHeight, BarButtonWidth, Screen::BarHeight},
        Picture::glyph(0xE629, ShareGlyphSize, Theme::SecondaryText), "分享");
    // Until the page has come there is nothing to share, and the button should not look as if there were.
    shareBtn->setPicture(Picture::glyph(0xE629, ShareGlyphSize, Theme::Placeholder), Button::Disabled);
    shareBtn->setOnTap({this, &ZVWebViewController::actionClickShare});
    shareBtn->setEnabled(false);
    shareBtn->setHidden(opener.needHideShare);

    if (opener.closeEvent) {
        setRightBy("关闭", opener.closeEvent)
            ->setFrame({W - CloseWordRight - CloseWordWidth, Screen::StatusBarHeight, CloseWordWidth,
                        Screen::BarHeight});
        shareBtn->setRight(rightButton->left());
        collectBtn->setRight(shareBtn->left());
    }
}

void ZVWebViewController::makeWebView()
{
    mywebview = add<WebView>(Screen::BelowNavBar);
    mywebview->onNavigation = {this, &ZVWebViewController::decide};
    mywebview->onLoadStart = {this, &ZVWebViewController::loadStarted};
    mywebview->onLoadFinish = {this, &ZVWebViewController::loadFinished};
    mywebview->onLoadFail = {this, &ZVWebViewController::loadFailed};
    registerHandlers();
    if (!opener.url.isEmpty())
        mywebview->load(opener.url);
}

void ZVWebViewController::reLoadView()
{
    clearFilaseView();
    WebView* old = std::exchange(mywebview, nullptr);
    if (!old)
        return;
    old->onLoadStart = old->onLoadFinish = old->onLoadFail = {};
    old->onNavigation = {};
    old->stopLoading();
    old->bridge.reset();
    old->removeFromSuperview();
    Clock::after(1s, {this, &ZVWebViewController::makeWebView});
}

void ZVWebViewController::runScript(const QString& script)
{
    if (mywebview)
        mywebview->runScript(script);
}

void ZVWebViewController::payresultToWeb(int result)
{
    if (mywebview)
        mywebview->bridge.send(QString::number(result));
}

void ZVWebViewController::goBack()
{
    if (mywebview && mywebview->canGoBack())
        mywebview->goBack();
    else
        leave();
}

void ZVWebViewController::leave()
{
    if (opener.closeEvent)
        opener.closeEvent();
    else
        close();
}

void ZVWebViewController::decide(WebView::Navigation& navigation)
{
    const Interception interception = interceptionOf(navigation.url.toString(QUrl::FullyEncoded));
    if (interception.verdict == Interception::OperatorAction)
        return askForAction(navigation, interception);
    if (!interception.mayLoad())
        navigation.refuse();

    switch (interception.verdict) {
    case Interception::OperatorAction:
        return;
    case Interception::BankResult:
        return opener.cmbPlayBlock(routes::BankPayment::ReachedResultPage);
    case Interception::BankKeyboard:
        return PaymentClient::showBankKeyboard();
    case Interception::AppStore:
        return opener.jumpAppstore();
    case Interception::Allowed:
        // A telephone number or a mail address that the user has tapped.
        if (navigation.isByUser && !isWebAddress(navigation.url) && Device::canOpenOutside(navigation.url))
            Device::openOutside(navigation.url);
        return;
    case Interception::Refused:
        return;
    }
}

void ZVWebViewController::askForAction(WebView::Navigation& navigation, const Interception& interception)
{
    // A stranger's document, even a frame inside an operator's page, may neither put an order before the user
    // nor add parameters to a login: so it is the document that asks that is judged, not the page around it.
    if (!navigation.initiator)
        return navigation.askWithInitiator();
    const QUrl asker = !navigation.initiator->isEmpty() ? *navigation.initiator
                       : mywebview->url().isEmpty()     ? QUrl(opener.url)
                                                        : mywebview->url();
    if (!Address::isTrustedHost(asker))
        return;
    const Callback<const AlixPayResultExt&> paid{
        this, [this](const AlixPayResultExt& result) { alipayResult = result; }};
    Clock::after(100ms, {mywebview, [web = mywebview, interception, paid] {
                             lanjieJump(web, interception.actionText, paid);
                         }});
}

void ZVWebViewController::loadStarted()
{
    shareBtn->setEnabled(false);
    shareBtn->setHidden(opener.needHideShare);
    sharing.shareIconUrl.clear();
    collectBtn->setArticle({});
}

void ZVWebViewController::loadFinished()
{
    for (const char* script : CarrierBannerScripts)
        runScript(script);
    updateHistoryButtons();
    PageMeta::read(*mywebview, {this, &ZVWebViewController::applyMeta});
}

void ZVWebViewController::loadFailed()
{
    shareBtn->setEnabled(false);
    updateHistoryButtons();
    // A first page that never came would leave the screen blank; its retry makes the web view anew.
    if (!mywebview->canGoBack())
        loadFilaseView();
}

void ZVWebViewController::updateHistoryButtons()
{
    const NavigationStack* stack = navigationController();
    const bool isRoot = !stack || stack->pages().first() == this;
    const bool hasHistory = mywebview->canGoBack();
    leftButton->setVisible(hasHistory || !isRoot);
    closeBtn->setVisible(hasHistory && !isRoot);
}

void ZVWebViewController::applyMeta(const PageMeta& meta)
{
    takeIfGiven(sharing.shareDescription, meta.description);
    takeIfGiven(sharing.shareTitle, meta.title);
    takeIfGiven(sharing.shareIconUrl, meta.share_img);
    takeIfGiven(h5_maidian, meta.h5_maidian);
    if (!meta.title.isEmpty())
        setCurrentTitle(meta.title);
    reportPageVisit(meta.h5_maidian);

    shareBtn->setVisible(!opener.needHideShare || meta.h5_needshare);
    PublicConfig::downLoad(opener.image_url,
                           {this, [this] { shareBtn->setEnabled(mywebview && !mywebview->isLoading()); }});
}

void ZVWebViewController::actionClickShare()
{
    if (h5_maidian == PageMeta::NewsTag)
        PublicStatistics::clickEvent(StatisticsArea::News, "2");
    const QString address = mywebview ? mywebview->url().toString(QUrl::FullyEncoded) : QString();
    sharing.offer(withoutToken(address.isEmpty() ? opener.url : address),
                  opener.cat_title.isEmpty() ? currentTitle() : opener.cat_title);
}
