#include "services/payment/PaymentConfirmation.h"

#include "api/EarlyBirdCalls.h"
#include "api/OrderCalls.h"
#include "api/PointsShopCalls.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

namespace {

constexpr int Tries = 3;
constexpr Duration BetweenTries = 2s;
constexpr int PageSize = 20;
/// A paid order is among the latest; further back than this the lists are not searched.
constexpr int Pages = 5;

/// One look at the server's record of orders, page by page where it is a list (counted from 1). It answers
/// true when the order is there as paid; false when it is there otherwise, when the list ends without it, or
/// when the record could not be had; and nothing when the order may lie on a later page.
using LookUp = std::function<void(int page, Callback<std::optional<bool>> answered)>;

void search(const LookUp& lookUp, int page, int tries, Callback<bool> paid);

void tryAgain(const LookUp& lookUp, int tries, Callback<bool> paid)
{
    if (tries <= 1)
        return paid(false);
    Clock::after(BetweenTries, {appLifetime(), [=] { search(lookUp, 1, tries - 1, paid); }});
}

void search(const LookUp& lookUp, int page, int tries, Callback<bool> paid)
{
    if (!paid)
        return;
    lookUp(page, {appLifetime(), [=](std::optional<bool> found) {
                      if (found && *found)
                          return paid(true);
                      if (found || page >= Pages)
                          return tryAgain(lookUp, tries, paid);
                      search(lookUp, page + 1, tries, paid);
                  }});
}

std::optional<bool> judged(bool listed, bool paid, qsizetype rows)
{
    if (listed)
        return paid;
    if (rows < PageSize)
        return false;
    return std::nullopt;
}

/// An order without a number is none that the server could have.
void confirm(const QString& orderId, const LookUp& lookUp, Callback<bool> paid)
{
    if (orderId.isEmpty())
        return Clock::after(0ms, {appLifetime(), [paid] { paid(false); }});
    search(lookUp, 1, Tries, std::move(paid));
}

} // namespace

void PaymentConfirmation::mallOrder(const QString& orderId, Callback<bool> paid)
{
    // Paid goods that are sent to an address await their delivery; the rest is completed at once.
    constexpr int Completed = 1;
    constexpr int AwaitingDelivery = 3;
    const LookUp lookUp = [orderId](int page, Callback<std::optional<bool>> answered) {
        const auto listed = [orderId, answered](const QList<UQOrderModel>& orders) {
            const auto order = std::ranges::find(orders, orderId, &UQOrderModel::orderId);
            const bool paid = order != orders.end()
                              && (order->orderStatus == Completed || order->orderStatus == AwaitingDelivery);
            answered(judged(order != orders.end(), paid, orders.size()));
        };
        UQMyOrdersRequest::getOrders(UQMyOrdersRequest::OrderList::Paid, page, PageSize,
                                     {appLifetime(), listed},
                                     {appLifetime(), [answered] { answered(false); }});
    };
    confirm(orderId, lookUp, std::move(paid));
}

void PaymentConfirmation::cardOrder(const QString& orderId, Callback<bool> paid)
{
    const QString Paid = "1";
    const LookUp lookUp = [orderId, Paid](int page, Callback<std::optional<bool>> answered) {
        const auto listed = [orderId, Paid, answered](const QList<ZVOrderInfo>& orders) {
            const auto order = std::ranges::find(orders, orderId, &ZVOrderInfo::order_id);
            answered(judged(order != orders.end(), order != orders.end() && order->order_status == Paid,
                            orders.size()));
        };
        HTTPRequest::newGetUserOrderPro_type({}, Paid, {}, page, PageSize, {appLifetime(), listed},
                                             {appLifetime(), [answered] { answered(false); }});
    };
    confirm(orderId, lookUp, std::move(paid));
}

void PaymentConfirmation::earlyBirdStake(const QString& orderId, Callback<bool> paid)
{
    constexpr int MayJoin = 0;
    const LookUp lookUp = [](int, Callback<std::optional<bool>> answered) {
        UQHomeRequest::birdsHasSignInfoV2Success(
            {appLifetime(),
             [answered](const UQBirdSignInfoModel& info) { answered(info.punchStatus != MayJoin); }},
            {appLifetime(), [answered] { answered(false); }});
    };
    confirm(orderId, lookUp, std::move(paid));
}
