#pragma once

#include "routes/Routes.h"
#include "support/SandboxTest.h"

#include <typeindex>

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
    /// Logs in on the SMS login page in front, with the code that the sandbox sends to this number. An empty
    /// number keeps the one that the page shows already.
    void logInBySms(const QString& phone = "13800138000");

    /// Whether a route's page is built, or the page that says "暂未开放" stands in for it until it is. That
    /// page carries the route as well.
    enum class Built : bool { No, Yes };
    /// Whether the route's page is in front of the main stack: its own page, or for a route whose page is not
    /// built yet the page that says "暂未开放".
    static testing::AssertionResult opened(std::type_index route, Built built = Built::Yes);
    /// The same of a page that is not on the main stack, such as a tab's.
    static testing::AssertionResult opened(const Page* page, std::type_index route, Built built = Built::Yes);
    template <class Route>
    static testing::AssertionResult opened(Built built = Built::Yes)
    {
        return opened(typeid(Route), built);
    }

    /// How many pages lie on the main stack above its root.
    int depth() const { return routes::mainNav()->count() - 1; }
    /// Gives the simulated device an event, as `quorin --send` does.
    void send(const QJsonObject& event);
};
