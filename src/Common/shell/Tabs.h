#pragma once

#include "Common/shell/Provider.h"

enum class Tab { Home, Circles, Messages, Welfare, News };

namespace shell {

/// The five tabs.
class Tabs {
public:
    virtual ~Tabs() = default;

    virtual Tab currentTab() const { return Tab::Home; }
    /// Shows the tab, without the login gate.
    virtual void select(Tab) {}
    /// Acts as a tap on the tab's button: the current tab returns to its root, and Welfare asks for a login.
    virtual void tapTab(Tab) {}
    /// Closes every page over the tabs and shows the home tab.
    virtual void jumpHome() {}

    /// Shows a count on the tab; none below 1.
    virtual void setBadge(Tab, int /*count*/) {}
    virtual void setTabBarHidden(bool /*hidden*/) {}
};

inline Tabs& tabs()
{
    return provider<Tabs>();
}

} // namespace shell
