#include "points/mall/CreditWebViewController.h"

#include "Common/session/ZVUser_Info.h"
#include "api/CreditsMallCalls.h"
#include "platform/controls/Spinner.h"
#include "platform/pages/NavigationStack.h"
#include "points/mall/CreditWebView.h"
#include "services/LoginGate.h"
#include "share/UQShareView.h"
#include "web/PageMeta.h"

namespace {

constexpr qreal SpinnerSize = 20;
constexpr qreal ShareWidth = 50;
constexpr qreal ShareGlyphSize = 20;
const QString LoadingTitle = "加载中";
/// What a mall page that never came is called: the mall's own name, not a load that has ended.
const QString MallTitle = "积分商城";

} // namespace

CreditWebViewController::CreditWebViewController(const routes::PointsMallWeb& route)
    : duibaURL(route.duibaURL), logsIn(true)
{
}

CreditWebViewController* CreditWebViewController::withRequest(const QString& url)
{
    auto* page = new CreditWebViewController;
    page->request = url;
    page->route = typeid(routes::PointsMallWeb);
    return page;
}

void CreditWebViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle(LoadingTitle);
    web = add<CreditWebView>(Screen::BelowNavBar, logsIn ? duibaURL : request);
    shareButton = navgationView->add<Button>(
        {Screen::Width - ShareWidth, Screen::StatusBarHeight, ShareWidth, Screen::BarHeight},
        Picture::glyph(0xE629, ShareGlyphSize, Theme::SecondaryText), "分享");
    shareButton->setOnTap({this, &CreditWebViewController::share});
    shareButton->hide();
    spinner = navgationView->add<Spinner>({Screen::Width - ShareWidth - SpinnerSize,
                                           Screen::StatusBarHeight + (Screen::BarHeight - SpinnerSize) / 2,
                                           SpinnerSize, SpinnerSize});
    spinner->hide();
    web->onLoadStart = {this, [this] { spinner->show(); }};
    web->onLoadFail = {this, &CreditWebViewController::loadFailed};
    web->onLoadFinish = {this, &CreditWebViewController::loadFinished};
    observe();
}

void CreditWebViewController::loadFinished()
{
    spinner->hide();
    if (!web->title().isEmpty())
        setCurrentTitle(web->title());
    PageMeta::read(*web, {this, [this](const PageMeta& meta) {
                              shareDescription = meta.description;
                              // A page that is still the user's login to the mall would log in whoever
                              // opened the share.
                              shareButton->setVisible(
                                  !shareDescription.isEmpty()
                                  && !CreditWebView::isAutoLogin(web->WebView::url().toString()));
                          }});
}

void CreditWebViewController::loadFailed()
{
    spinner->hide();
    // A first page that never came would leave the screen blank.
    if (!web->canGoBack())
        showLoadFailed();
}

void CreditWebViewController::showLoadFailed(const RequestError* error)
{
    if (currentTitle() == LoadingTitle)
        setCurrentTitle(MallTitle);
    if (error)
        loadFilaseView(*error);
    else
        loadFilaseView();
}

void CreditWebViewController::reLoadView()
{
    clearFilaseView();
    if (logsIn)
        autoLogin(duibaURL, true);
    else
        web->load(QUrl(request));
}

void CreditWebViewController::share()
{
    UQShareView::showInView(this, web->WebView::url().toString(), currentTitle(), shareDescription);
}

void CreditWebViewController::observe()
{
    // Another mall page's auto-login logs the mall in again: this page shows its own page afresh.
    CreditWebView::AutoLoginVisit.observe({this, [this](const CreditWebView* view) {
                                               if (view != web && !web->WebView::url().isEmpty())
                                                   needRefreshUrl = web->WebView::url().toString();
                                           }});
    CreditWebView::LoginClick.observe(
        {this, [this](const CreditWebView* view, const QString& currentUrl) {
             if (view != web)
                 return;
             const auto loggedIn = [this, currentUrl] {
                 returning = true;
                 autoLogin(currentUrl, true);
             };
             PublicConfig::authenticateRun({this, loggedIn}, {}, navigationController());
         }});

    CreditWebView::NewOpen.observe({this, [this](const CreditWebView* view, const QString& url) {
                                        if (isMine(view))
                                            navigationController()->push(withRequest(url));
                                    }});
    CreditWebView::Back.observe({this, [this](const CreditWebView* view, const QString&) {
                                     if (isMine(view))
                                         navigationController()->pop();
                                 }});
    CreditWebView::BackRefresh.observe({this, [this](const CreditWebView* view, const QString& url) {
                                            if (!isMine(view))
                                                return;
                                            const auto& pages = navigationController()->pages();
                                            const qsizetype below = pages.indexOf(this) - 1;
                                            if (below >= 0)
                                                if (auto* mall =
                                                        dynamic_cast<CreditWebViewController*>(pages[below]))
                                                    mall->needRefreshUrl = url;
                                            navigationController()->pop();
                                        }});
    CreditWebView::BackRoot.observe({this, [this](const CreditWebView* view, const QString&) {
                                         if (isMine(view))
                                             popTo(firstMallPage());
                                     }});
    CreditWebView::BackRootRefresh.observe({this, [this](const CreditWebView* view, const QString& url) {
                                                if (!isMine(view))
                                                    return;
                                                CreditWebViewController* first = firstMallPage();
                                                if (first)
                                                    first->needRefreshUrl = url;
                                                popTo(first);
                                            }});
}

bool CreditWebViewController::isMine(const CreditWebView* view) const
{
    return view == web && isShown() && navigationController();
}

void CreditWebViewController::viewDidAppear()
{
    ZVSuperViewController::viewDidAppear();
    // A page to refresh to, such as the one that a login returns to, goes before the auto-login, whose
    // answer would otherwise cover it.
    if (returning)
        return;
    if (!needRefreshUrl.isEmpty())
        web->load(QUrl(std::exchange(needRefreshUrl, QString())));
    else if (logsIn)
        autoLogin(duibaURL, true);
    else if (web->WebView::url().isEmpty())
        web->load(QUrl(request));
}

void CreditWebViewController::autoLogin(const QString& redirect, bool loadNow)
{
    const auto arrived = [this, loadNow](const QString& address) {
        returning = false;
        if (loadNow && isShown())
            web->load(QUrl(address));
        else
            needRefreshUrl = address;
    };
    // A failure leaves a page that the mall shows as it is; one that shows nothing yet says so.
    const auto failed = [this](const RequestError& error) {
        returning = false;
        if (web->WebView::url().isEmpty())
            showLoadFailed(&error);
    };
    DuiBaRequest::duiBaRequestWithUserID(ZVUser_Info::getUserInfo().my_User_id, redirect, {this, arrived},
                                         {this, failed});
}

CreditWebViewController* CreditWebViewController::firstMallPage() const
{
    for (Page* page : navigationController()->pages())
        if (auto* mall = dynamic_cast<CreditWebViewController*>(page))
            return mall;
    return nullptr;
}

void CreditWebViewController::popTo(CreditWebViewController* page)
{
    if (page && page != this)
        navigationController()->popTo(page);
    else if (!page)
        navigationController()->pop();
}
