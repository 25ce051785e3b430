#pragma once

#include "Common/shell/Tabs.h"
#include "app/tabs/ZVCustomTabBarController.h"

/// The five tabs: the root of the main stack.
class ZVMainViewController : public ZVCustomTabBarController, public shell::Provides<shell::Tabs> {
public:
    Tab currentTab() const override { return Tab(selectedIndex()); }
    void select(Tab tab) override { selectedTabWithIndex(int(tab)); }
    void tapTab(Tab tab) override { selectedTab(int(tab)); }
    void jumpHome() override;
    void setBadge(Tab tab, int count) override;
    void setTabBarHidden(bool hidden) override;

    /// Stores the user record of a login reply.
    void doLoginSueccs(const QJsonObject& user);
    /// Tells the server, and ends the login here once it has agreed.
    void logOut();

protected:
    void viewDidLoad() override;
    void requestTab(int index) override;
    void didSelectTab(int index) override;

private:
    void createTabBar();
};
