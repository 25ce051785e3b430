#pragma once

#include "routes/Routes.h"
#include "support/SandboxTest.h"

/// Every module registered and an empty main stack, without the start-up sequence and the tabs:
/// a test opens the page it is about. For a journey from launch, see AppTest.
class PageTest : public SandboxTest {
protected:
    void didLaunch() override;

    template <class Route>
    void open(const Route& route)
    {
        routes::push(route);
        settle();
    }

    /// For a page that has no route.
    template <class T>
    T* push(T* page)
    {
        routes::mainNav()->push(page);
        settle();
        return page;
    }

    /// Logs in, past the screens, to a sandbox account with this number, and returns the user's id.
    QString logIn(const QString& phone = "13800138000");
    void logOut();

    /// How many pages lie on the main stack above its root.
    int depth() const { return routes::mainNav()->count() - 1; }
    /// Gives the simulated device an event, as `quorin --send` does.
    void send(const QJsonObject& event);
};
