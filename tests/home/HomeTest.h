#pragma once

#include "Common/shell/Home.h"
#include "home/page/HomeTable.h"
#include "home/page/UQHomeView.h"
#include "home/page/ZVHomeViewController.h"
#include "support/app/AppTest.h"

template <class T>
QList<T*> visibleViews(QWidget& root)
{
    QList<T*> found;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (auto* view = dynamic_cast<T*>(widget); view && view->isVisible())
            found.append(view);
    }
    return found;
}

/// The whole application, on its home tab.
class HomeTest : public AppTest {
protected:
    UQHomeView& homeView() { return *dynamic_cast<ZVHomeViewController&>(shell::home()).homeView(); }
    HomeTable& table() { return *homeView().m_tableView; }

    void refresh()
    {
        homeView().moveTop();
        pullDown();
        advance(2s);
    }

    void joinWifi(const QString& name)
    {
        send({{"event", "network"}, {"kind", "wifi"}, {"name", name}});
        advance(3s);
    }

    /// The route's page is blank from now on.
    template <class Route>
    void blank()
    {
        routes::add<Route>([](const Route&) { return new Page; });
    }

    /// The kinds of log that were sent for a slot, in ascending order.
    QStringList adLogsOf(const QString& seat)
    {
        QStringList types;
        for (const auto& log : sandbox.requests("adlog.json")) {
            if (log["ad_seat_id"] == seat)
                types.append(log["data_type"]);
        }
        types.sort();
        return types;
    }
};
