#pragma once

#include "platform/core/NotificationCenter.h"
#include "platform/web/WebView.h"

/// The web view of the partner's points mall. It watches every address that the mall's pages open, and
/// turns the mall's command links into notices for the page that shows it; those links never load.
class CreditWebView : public WebView {
public:
    /// Each carries the view that met the link and the link with its command word made "none".
    static constexpr Notification<const CreditWebView*, QString> NewOpen{"dbnewopen"};
    static constexpr Notification<const CreditWebView*, QString> BackRefresh{"dbbackrefresh"};
    static constexpr Notification<const CreditWebView*, QString> BackRootRefresh{"dbbackrootrefresh"};
    static constexpr Notification<const CreditWebView*, QString> BackRoot{"dbbackroot"};
    static constexpr Notification<const CreditWebView*, QString> Back{"dbback"};
    /// The link objc://duiba/login, with the address of the mall page that the view shows.
    static constexpr Notification<const CreditWebView*, QString> LoginClick{"duiba-login-click"};
    /// The view is loading an auto-login address, which logs the mall in again.
    static constexpr Notification<const CreditWebView*> AutoLoginVisit{"duiba-autologin-visit"};

    /// The version that the mall's pages read in the user agent.
    static constexpr auto AgentVersion = "1.0.1";

    /// `url` is kept, not loaded.
    CreditWebView(const Frame& frame, const QString& url = {});

    /// What the mall's home link does; with none, nothing.
    Action jumpUQMakePointsController;

    const QString& url() const { return startUrl; }

    /// An address that logs a user in to the mall: never one to pass on.
    static bool isAutoLogin(const QString& address);

    /// Decides on one address; false when it must not load.
    bool shouldStartLoad(const QUrl& address);

private:
    QString startUrl;
};
