#pragma once

#include "models/MallRecords.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// The user's card orders, newest first: an unpaid one is paid from its row, a bought speed-up card used.
/// The list follows every paid card order.
class UQVIPViewView : public ZVViewWithPullRefresh {
public:
    explicit UQVIPViewView(const Frame& frame);

    void firstLoad() { orders.reload(); }
    /// Tells every card list that an order has changed.
    static void reFreshOrderStatus();

    /// A tap on the row: an unpaid order is paid.
    void orderBtnClick(const ZVOrderInfo& order);
    /// The row's button, by its title.
    void becomeButtonClick(const QString& title, const ZVOrderInfo& order);

private:
    void request(const PageLoad<ZVOrderInfo>& page);
    void cancel(const ZVOrderInfo& order);

    PagedList<ZVOrderInfo> orders;
};
