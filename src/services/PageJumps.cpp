#include "services/PageJumps.h"

#include "Common/http/Address.h"
#include "routes/WebRoutes.h"

namespace {

void openWebPage(const QString& url, const QString& title, bool needHideShare, const Action& jumpAppstore)
{
    routes::push(routes::Web{.url = url,
                             .title = title,
                             .needHideShare = needHideShare,
                             .cat_title = title,
                             .jumpAppstore = jumpAppstore});
}

} // namespace

void PublicConfig::jumpWebView(const QString& url, const QString& title, bool needHideShare,
                               const Action& jumpAppstore)
{
    jumpNoneCodeWebView(Address::escape(url), title, needHideShare, jumpAppstore);
}

void PublicConfig::jumpNoneCodeWebView(const QString& url, const QString& title, bool needHideShare,
                                       const Action& jumpAppstore)
{
    openWebPage(url, title.isNull() ? "Quorin健康" : title, needHideShare, jumpAppstore);
}

void PublicConfig::jumpWebViewTitleName(const QString& url, const QString& title, bool needHideShare)
{
    openWebPage(Address::escape(url), title, needHideShare, {});
}

void PublicConfig::jumphealInfoFor(const QString& entryId, const QString& title)
{
    jumpWebViewTitleName(Address::make(Base::H5, "zzbk.html", {{"id", entryId}, {"platform_os", 2}}), title,
                         false);
}

bool PublicConfig::cureentIsHomeVC()
{
    return shell::tabs().currentTab() == Tab::Home && routes::mainNav() && routes::mainNav()->count() == 1;
}

void PublicConfig::jumpTabbaratIndex(int index)
{
    if (index >= int(Tab::Home) && index <= int(Tab::News) && Tab(index) != shell::tabs().currentTab())
        shell::tabs().tapTab(Tab(index));
}

void PublicConfig::returnToTabs()
{
    if (routes::mainNav() && routes::mainNav()->count() > 1)
        routes::mainNav()->popToRoot(false);
}

void PublicConfig::jumpGHList()
{
    returnToTabs();
    shell::tabs().select(Tab::Messages);
}

void PublicConfig::dealayTimeRun(const Action& action, double seconds)
{
    Clock::after(Duration(qRound64(seconds * 1000)), action);
}
