#pragma once

#include "routes/PointsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class Button;
class CreditWebView;
class Spinner;

/// A page of the partner's points mall. The first is opened with the mall page to show, and logs the user
/// in to the mall each time it comes back; those that the mall opens from it load their address as it is.
class CreditWebViewController : public ZVSuperViewController {
public:
    explicit CreditWebViewController(const routes::PointsMallWeb& route);
    /// A page that the mall opened, on this address.
    static CreditWebViewController* withRequest(const QString& url);

    /// An address to load when the page next comes on screen.
    QString needRefreshUrl;
    CreditWebView* webView() const { return web; }

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    /// Logs in to the mall again, or loads the page's address again.
    void reLoadView() override;

private:
    CreditWebViewController() = default;

    void loadFinished();
    void loadFailed();
    /// The load-failed view, under the mall's name while the page has none of its own.
    void showLoadFailed(const RequestError* error = nullptr);
    /// Offers the page as it describes itself.
    void share();
    void observe();
    bool isMine(const CreditWebView* view) const;
    bool isFront() const;
    void autoLogin(const QString& redirect, bool loadNow);
    CreditWebViewController* firstMallPage() const;
    void popTo(CreditWebViewController* page);

    QString duibaURL;
    QString request;
    bool logsIn = false;
    /// The address of the page that a login returns to is under way.
    bool returning = false;
    CreditWebView* web = nullptr;
    Button* shareButton = nullptr;
    Spinner* spinner = nullptr;
    QString shareDescription;
};
