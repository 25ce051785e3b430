#pragma once

#include "Common/shell/Tabs.h"
#include "routes/Routes.h"

/// For a page that tidies itself up when jumpByClass() returns to it.
class JumpTarget {
public:
    virtual void didJumpBack() = 0;

protected:
    ~JumpTarget() = default;
};

/// Moves between the screens of the main stack.
namespace PublicConfig {

/// Opens a web page under a title ("Quorin健康" for a null one), escaping the address first.
/// `jumpAppstore` is for advertisements: it runs when the page moves on to the application store.
void jumpWebView(const QString& url, const QString& title, bool needHideShare = true,
                 const Action& jumpAppstore = {});
/// The same with the address as it is given.
void jumpNoneCodeWebView(const QString& url, const QString& title, bool needHideShare = true,
                         const Action& jumpAppstore = {});
/// Escapes the address, and leaves a missing title to the page.
void jumpWebViewTitleName(const QString& url, const QString& title, bool needHideShare);
/// Opens an entry of the encyclopaedia.
void jumphealInfoFor(const QString& entryId, const QString& title);

/// Returns to the lowest page of the route; false when there is none.
template <class Route>
bool jumpByClass()
{
    auto* target = dynamic_cast<JumpTarget*>(routes::find<Route>());
    const bool found = routes::popTo<Route>();
    if (target)
        target->didJumpBack();
    return found;
}

/// Returns to the route's page, or opens one.
template <class Route>
void jumpByClassSring(const Route& route)
{
    if (!jumpByClass<Route>())
        routes::push(route);
}

/// Whether the home tab is showing, with no page over it.
bool cureentIsHomeVC();
/// Acts as a tap on the tab's button, unless it is the current one or there is no such tab.
void jumpTabbaratIndex(int index);
/// Closes, at once, every page over the tabs.
void returnToTabs();
/// Shows the messages tab, where the bookings are listed.
void jumpGHList();

void dealayTimeRun(const Action& action, double seconds);

} // namespace PublicConfig
