#pragma once

#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Tabs.h"
#include "routes/Routes.h"
#include "support/SandboxTest.h"

/// A main stack and tabs with no feature behind them: each page only remembers the route that opened it.
class ServicesTest : public SandboxTest {
protected:
    template <class Route>
    struct RoutePage : Page {
        explicit RoutePage(const Route& route) : openedWith(route) {}
        Route openedWith;
    };

    struct Tabs : shell::Provides<shell::Tabs> {
        Tab currentTab() const override { return current; }
        void select(Tab tab) override { current = tab; }
        void tapTab(Tab tab) override
        {
            current = tab;
            ++taps;
        }
        Tab current = Tab::Home;
        int taps = 0;
    };

    void didLaunch() override
    {
        auto* stack = new NavigationStack(new Page);
        window().setRootPage(stack);
        routes::setMainNav(stack);
        tabs();
    }

    template <class... Routes>
    void offer()
    {
        (routes::add<Routes, RoutePage<Routes>>(), ...);
    }

    /// Throws when the top page was opened by another route.
    template <class Route>
    const Route& top()
    {
        return dynamic_cast<RoutePage<Route>&>(*routes::mainNav()->topPage()).openedWith;
    }

    static Tabs& tabs() { return shared<Tabs>(); }
    static int depth() { return routes::mainNav()->count(); }
    void logIn() { ZVUser_Info::getUserInfo().loadData(sandbox.addAccount()); }
};
