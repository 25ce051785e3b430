#include "cards/vip/UQVIPViewView.h"

#include "Common/Notifications.h"
#include "Common/json/Readers.h"
#include "api/OrderCalls.h"
#include "cards/tool/UQScoreTool.h"
#include "mall/orders/ZVOrderCell.h"
#include "models/MallRecords.h"
#include "platform/scroll/ListView.h"
#include "routes/CardsRoutes.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int PageSize = 10;

bool isUnpaid(const QJsonObject& order)
{
    return UQstringForKey(order, "order_status") == "0";
}

} // namespace

UQVIPViewView::UQVIPViewView(const Frame& frame) : ZVViewWithPullRefresh(frame)
{
    m_tableView->setBackgroundColor(Theme::GroupedBackground);
    m_tableView->showsSeparators = false;
    m_tableView->heightFor = [this](RowIndex index) {
        return UQCrashBaseCell::getCellHeight(ZVOrderInfo::from(orders.items().at(index.row)));
    };
    m_tableView->rowCount = [this](int) { return int(orders.items().size()); };
    m_tableView->rowFor = [this](RowIndex index) {
        const QJsonObject order = orders.items().at(index.row);
        auto* cell = m_tableView->reuse<ZVOrderCell>();
        cell->updateViewBydata(ZVOrderInfo::from(order), index.row);
        cell->orderBtnClick = {this, [this, order](int) {
                                   const ZVOrderInfo info = ZVOrderInfo::from(order);
                                   becomeButtonClick(info.order_status == "0" ? "付款" : "使用", order);
                               }};
        cell->cancelOrderBtnClick = {this, [this, order](int) { cancel(order); }};
        return cell;
    };
    m_tableView->onSelect = {this, [this](RowIndex index) { orderBtnClick(orders.items().at(index.row)); }};
    orders.attach(body,
                  {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = "暂无卡券"},
                  [this](const PageLoad<QJsonObject>& page) { request(page); });
    body.show(&orders);
    Notifications::CardOrderStatusChange.observe({this, [this] { orders.refresh(); }});
}

void UQVIPViewView::reFreshOrderStatus()
{
    Notifications::CardOrderStatusChange.post();
}

void UQVIPViewView::request(const PageLoad<QJsonObject>& page)
{
    const auto arrived = [page](const QJsonValue& reply) {
        QList<QJsonObject> rows;
        for (const QJsonValue order : resultOf(reply).toArray())
            if (order.isObject())
                rows.append(order.toObject());
        page.success(rows);
    };
    HTTPRequest::newGetUserOrderPro_type({}, {}, {}, page.number, page.size, {this, arrived}, page.failure);
}

void UQVIPViewView::orderBtnClick(const QJsonObject& order)
{
    if (isUnpaid(order))
        routes::push(routes::CardOrderPay{.orderInfo = order});
}

void UQVIPViewView::cancel(const QJsonObject& order)
{
    const auto cancelled = [this](const QJsonValue&) { orders.refresh(); };
    const auto failed = [this](const RequestError& error) { showError(error.message(), this); };
    HTTPRequest::cancelOrder(UQstringForKey(order, "order_id"), {this, cancelled}, {this, failed});
}

void UQVIPViewView::becomeButtonClick(const QString& title, const QJsonObject& order)
{
    if (title == "付款")
        return orderBtnClick(order);
    if (title == "使用")
        UQScoreTool::requestDownRate(UQstringForKey(order, "order_id"),
                                     UQScoreTool::paymentOf(UQstringForKey(order, "order_type")),
                                     {this, [] { reFreshOrderStatus(); }});
}
