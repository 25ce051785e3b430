#pragma once

#include "models/MallRecords.h"
#include "ui/lists/PagedList.h"
#include "ui/lists/UQTableListSuperVC.h"

class UQSegmentView;

/// "我的订单": the unpaid and the paid orders of the mall, page by page. Unpaid ones can be cancelled or
/// paid from their rows; an order that is paid, cancelled or lapses elsewhere leaves the list.
class UQOrdersController : public UQTableListSuperVC {
public:
    enum ShowType { Paid = 1, Unpaid = 2 };

protected:
    void viewDidLoad() override;

private:
    PagedList<UQOrderModel>& shownList() { return showType == Paid ? paidOrders : unpaidOrders; }
    void change(int tab);
    void clickCancelButton(const UQOrderModel& order);
    void clickPayButton(const UQOrderModel& order);
    void orderStatusDidChanged(const QString& orderId);

    int showType = Unpaid;
    ListView* tableView = nullptr;
    UQSegmentView* tabs = nullptr;
    std::unique_ptr<ListBody> body;
    PagedList<UQOrderModel> unpaidOrders;
    PagedList<UQOrderModel> paidOrders;
};
