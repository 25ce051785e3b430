#pragma once

#include "support/app/PageTest.h"
#include "ui/cards/CardLook.h"

/// Shows cards on a bare page, and puts blank pages in the place of those that they open.
class CardTest : public PageTest {
protected:
    /// The route's page is blank from now on. Answers the place that keeps what it was last opened with.
    template <class Route>
    std::shared_ptr<Route> watch()
    {
        auto opened = std::make_shared<Route>();
        routes::add<Route>([opened](const Route& route) {
            *opened = route;
            return new Page;
        });
        return opened;
    }

    template <class Card>
    Card* place(const Frame& frame)
    {
        if (!host) {
            host = push(new Page);
            host->setBackgroundColor(Theme::GroupedBackground);
        }
        return host->add<Card>(frame);
    }

    QString picture(const QString& path) const { return sandbox.address() + "/pictures/" + path; }

    QPointer<Page> host;
};
