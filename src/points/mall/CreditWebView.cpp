#include "points/mall/CreditWebView.h"

#include "Common/http/Address.h"
#include "platform/core/Runtime.h"
#include "platform/web/WebProfile.h"

namespace {

/// The mall's pages learn from the user agent that they are shown inside the application.
class MallProfile : public WebProfile {
public:
    MallProfile() : WebProfile(QString(" Duiba/%1").arg(CreditWebView::AgentVersion)) {}
};

/// Tested in this order, for each later one is contained in an earlier one or in "dbback".
constexpr std::pair<const char*, const Notification<const CreditWebView*, QString>*> BackCommands[] = {
    {"dbbackrefresh", &CreditWebView::BackRefresh},
    {"dbbackrootrefresh", &CreditWebView::BackRootRefresh},
    {"dbbackroot", &CreditWebView::BackRoot},
    {"dbback", &CreditWebView::Back},
};

bool isLoginLink(const QString& address)
{
    const QStringList halves = address.split("://");
    if (halves.size() < 2 || halves[0] != "objc" || !halves[1].startsWith("duiba/"))
        return false;
    const QStringList parts = halves[1].split('/');
    return parts.size() == 2 && parts[1] == "login";
}

QString withoutCommand(QString address, const QString& command)
{
    return address.replace(address.indexOf(command), command.size(), "none");
}

} // namespace

CreditWebView::CreditWebView(const Frame& frame, const QString& url) : WebView(frame), startUrl(url)
{
    setProfile(shared<MallProfile>());
    onNavigation = {this, [this](Navigation& navigation) {
                        if (!shouldStartLoad(navigation.url))
                            navigation.refuse();
                    }};
}

bool CreditWebView::isAutoLogin(const QString& address)
{
    return address.contains("autoLogin/autologin", Qt::CaseInsensitive);
}

bool CreditWebView::shouldStartLoad(const QUrl& url)
{
    const QString address = url.toString(QUrl::FullyEncoded);
    if (url.isEmpty())
        return false;
    if (isAutoLogin(address))
        AutoLoginVisit.post(this);
    if (isLoginLink(address)) {
        LoginClick.post(this, WebView::url().toString(QUrl::FullyEncoded));
        return false;
    }
    if (address.contains("dbnewopen")) {
        NewOpen.post(this, withoutCommand(address, "dbnewopen"));
        return false;
    }
    for (const auto& [command, notice] : BackCommands) {
        if (address.contains(command)) {
            notice->post(this, withoutCommand(address, command));
            return false;
        }
    }
    const QString mall = QUrl(Address::partner("credits_mall")).authority();
    if (!mall.isEmpty() && address == "http://" + mall + "/") {
        jumpUQMakePointsController();
        return false;
    }
    return true;
}
