#pragma once

#include "routes/Routes.h"
#include "support/SandboxTest.h"

#include <memory>
#include <typeindex>

class ListView;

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

    /// Keeps what a route was last opened with, and opens an empty page in place of its own.
    template <class Route>
    std::shared_ptr<Route> capture()
    {
        auto received = std::make_shared<Route>();
        routes::add<Route>([received](const Route& route) {
            *received = route;
            return new Page;
        });
        return received;
    }

    /// The first list on the screen that shows; fails the test when there is none.
    ListView& list();
    /// Scrolls the list that shows to its end and drags on past it, as a user asks for the next page.
    void fetchMore();

    /// Adds these photos of the album through the picture tray in front.
    void choosePhotos(const QStringList& photos);

    /// How many pages lie on the main stack above its root.
    int depth() const { return routes::mainNav()->count() - 1; }
    /// Gives the simulated device an event, as `quorin --send` does.
    void send(const QJsonObject& event);
};
