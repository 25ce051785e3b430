#include "mall/orders/UQOrdersController.h"

#include "Common/Notifications.h"
#include "Common/json/Readers.h"
#include "api/PointsShopCalls.h"
#include "mall/orders/UQOrdersCell.h"
#include "platform/controls/Alert.h"
#include "platform/scroll/ListView.h"
#include "routes/MallRoutes.h"
#include "routes/WalletRoutes.h"
#include "ui/bars/UQSegmentView.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal TabHeight = 44;
constexpr int PageSize = 10;

} // namespace

void UQOrdersController::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("我的订单");

    tabs = add<UQSegmentView>({0, Screen::NavBarHeight, Screen::Width, TabHeight}, 0);
    tabs->reload({"待付款", "已付款"});
    tabs->onSelect = {this, [this](int index) { change(index == 0 ? Unpaid : Paid); }};

    tableBackColor = Theme::GroupedBackground;
    tableView = addTable({0, Screen::NavBarHeight + TabHeight, Screen::Width,
                          Screen::Height - Screen::NavBarHeight - TabHeight});
    tableView->rowHeight = UQOrdersCell::Height;
    tableView->showsSeparators = false;
    tableView->rowCount = [this](int) { return int(shownList().items().size()); };
    tableView->rowFor = [this](RowIndex index) {
        auto* cell = tableView->reuse<UQOrdersCell>();
        cell->initCell(shownList().items()[index.row], showType == Paid);
        cell->clickCancelButton = {this, &UQOrdersController::clickCancelButton};
        cell->clickPayButton = {this, &UQOrdersController::clickPayButton};
        return cell;
    };
    tableView->onSelect = {this, [this](RowIndex index) {
                               routes::push(
                                   routes::OrderDetail{.recordId = shownList().items()[index.row].recoredId});
                           }};

    body = std::make_unique<ListBody>(tableView);
    for (auto [list, type] : {std::pair{&unpaidOrders, UQMyOrdersRequest::OrderList::Unpaid},
                              std::pair{&paidOrders, UQMyOrdersRequest::OrderList::Paid}}) {
        list->attach(*body, {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}},
                     [type](const PageLoad<UQOrderModel>& page) {
                         UQMyOrdersRequest::getOrders(type, page.number, page.size, page.success,
                                                      page.failure);
                     });
    }
    Notifications::OrderStatusDidChanged.observe({this, &UQOrdersController::orderStatusDidChanged});
    body->show(&unpaidOrders);
    unpaidOrders.reload();
}

void UQOrdersController::change(int tab)
{
    if (tab == showType)
        return;
    showType = tab;
    body->show(&shownList());
    shownList().clear();
    shownList().reload();
}

void UQOrdersController::clickCancelButton(const UQOrderModel& order)
{
    const QString recordId = order.recoredId;
    const auto cancel = [this, recordId] {
        showLoadingView();
        UQMyOrdersRequest::cancelOrder(
            recordId,
            {this,
             [this, recordId] {
                 removeLoadingView();
                 unpaidOrders.remove([&](const UQOrderModel& shown) { return shown.recoredId == recordId; });
             }},
            {this, [this](const RequestError& error) {
                 removeLoadingView();
                 showNetworkErrorMsg(error);
             }});
    };
    showAlert({}, "是否取消该订单", {AlertAction::cancel("否"), {"是", {this, cancel}}});
}

void UQOrdersController::clickPayButton(const UQOrderModel& order)
{
    const auto due = priceCentsOf(order.moneyPaid());
    if (!due)
        return;
    routes::push(routes::OnlinePay{.orderId = order.orderId,
                                   .goodsId = order.goodsId,
                                   .goodsName = order.goodsName,
                                   .totalCents = *due});
}

void UQOrdersController::orderStatusDidChanged(const QString& orderId)
{
    if (orderId.isEmpty())
        return;
    unpaidOrders.remove([&](const UQOrderModel& order) { return order.orderId == orderId; });
}
