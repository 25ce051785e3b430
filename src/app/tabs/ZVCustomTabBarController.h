#pragma once

#include "app/tabs/TabBar.h"
#include "app/tabs/UnreadCheckReply.h"
#include "platform/pages/Page.h"

class ZVSuperNavigationController;

/// Shows one of several stacks under a tab bar. A tab's page is built when the tab is first selected.
class ZVCustomTabBarController : public Page {
public:
    struct TabPage {
        TabBar::Item item;
        Page* root;
    };

    int selectedIndex() const { return selected; }
    /// A tap on a tab's button: the current tab returns to its root, and another one is asked for.
    void selectedTab(int index);
    void selectedTabWithIndex(int index);

    TabBar* tabBar() const { return bar; }
    /// Slides the bar off the screen, or back.
    void hideCustomTabBar(bool hide);

    /// Keeps the server's time of a successful check for unread messages.
    static void pushMessageFinished(const UnreadCheckReply& reply);

    void goBack() override;
    Page* visiblePage() override;

protected:
    /// To be called once, from viewDidLoad. The first tab is selected.
    void setTabs(const QList<TabPage>& tabs);

    /// The user wants another tab.
    virtual void requestTab(int index) { selectedTabWithIndex(index); }
    virtual void didSelectTab(int index) = 0;

    QList<Page*> childPages() const override;
    QList<Page*> shownChildPages() const override;

private:
    void showSelectedStack();

    QList<ZVSuperNavigationController*> stacks;
    TabBar* bar = nullptr;
    int selected = 0;
};
