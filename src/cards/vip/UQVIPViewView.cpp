#include "cards/vip/UQVIPViewView.h"

#include "Common/Notifications.h"
#include "api/OrderCalls.h"
#include "cards/tool/UQScoreTool.h"
#include "mall/orders/ZVOrderCell.h"
#include "platform/scroll/ListView.h"
#include "routes/CardsRoutes.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int PageSize = 10;

bool isUnpaid(const ZVOrderInfo& order)
{
    return order.order_status == "0";
}

} // namespace

UQVIPViewView::UQVIPViewView(const Frame& frame) : ZVViewWithPullRefresh(frame)
{
    m_tableView->setBackgroundColor(Theme::GroupedBackground);
    m_tableView->showsSeparators = false;
    m_tableView->heightFor = [this](RowIndex index) {
        return UQCrashBaseCell::getCellHeight(orders.items().at(index.row));
    };
    m_tableView->rowCount = [this](int) { return int(orders.items().size()); };
    m_tableView->rowFor = [this](RowIndex index) {
        const ZVOrderInfo order = orders.items().at(index.row);
        auto* cell = m_tableView->reuse<ZVOrderCell>();
        cell->updateViewBydata(order, index.row);
        cell->orderBtnClick = {this, [this, order](int) {
                                   becomeButtonClick(order.order_status == "0" ? "付款" : "使用", order);
                               }};
        cell->cancelOrderBtnClick = {this, [this, order](int) { cancel(order); }};
        return cell;
    };
    m_tableView->onSelect = {this, [this](RowIndex index) { orderBtnClick(orders.items().at(index.row)); }};
    orders.attach(body,
                  {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = "暂无卡券"},
                  [this](const PageLoad<ZVOrderInfo>& page) { request(page); });
    body.show(&orders);
    Notifications::CardOrderStatusChange.observe({this, [this] { orders.refresh(); }});
}

void UQVIPViewView::reFreshOrderStatus()
{
    Notifications::CardOrderStatusChange.post();
}

void UQVIPViewView::request(const PageLoad<ZVOrderInfo>& page)
{
    HTTPRequest::newGetUserOrderPro_type({}, {}, {}, page.number, page.size, page.success, page.failure);
}

void UQVIPViewView::orderBtnClick(const ZVOrderInfo& order)
{
    if (isUnpaid(order))
        routes::push(routes::CardOrderPay{.orderInfo = order});
}

void UQVIPViewView::cancel(const ZVOrderInfo& order)
{
    const auto cancelled = [this] { orders.refresh(); };
    const auto failed = [this](const RequestError& error) { showError(error.message(), this); };
    HTTPRequest::cancelOrder(order.order_id, {this, cancelled}, {this, failed});
}

void UQVIPViewView::becomeButtonClick(const QString& title, const ZVOrderInfo& order)
{
    if (title == "付款")
        return orderBtnClick(order);
    if (title == "使用")
        UQScoreTool::requestDownRate(order.order_id, UQScoreTool::paymentOf(order.order_type),
                                     {this, [] { reFreshOrderStatus(); }});
}
