#include "cards/speed/UQCardsController.h"

#include "api/OrderCalls.h"
#include "cards/speed/UQCardCell.h"
#include "cards/tool/UQScoreTool.h"
#include "platform/scroll/ListView.h"

namespace {

constexpr auto SpeedCard = "1";
constexpr auto Paid = "1";
constexpr auto Unused = "0";
constexpr int PageSize = 10;

} // namespace

void UQCardsController::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("我的加速卡");
    setRightBy("买加速卡", {this, [] { UQScoreTool::jumpShopCard(); }});
    tableBackColor = Theme::GroupedBackground;
    tableView = addTable();
    tableView->showsSeparators = false;
    tableView->rowHeight = UQCardCell::Height;
    tableView->rowCount = [this](int) { return int(cards.items().size()); };
    tableView->rowFor = [this](RowIndex index) {
        const ZVOrderInfo card = cards.items().at(index.row);
        auto* cell = tableView->reuse<UQCardCell>();
        cell->setCard(card);
        cell->onUse = {this, [this, card] { use(card); }};
        return cell;
    };
    cards.attach(
        tableView,
        {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = "暂无可用的加速卡"},
        [this](const PageLoad<ZVOrderInfo>& page) { request(page); });
    cards.reload();
}

void UQCardsController::request(const PageLoad<ZVOrderInfo>& page)
{
    HTTPRequest::newGetUserOrderPro_type(SpeedCard, Paid, Unused, page.number, page.size, page.success,
                                         page.failure);
}

void UQCardsController::use(const ZVOrderInfo& card)
{
    const QString orderId = card.order_id;
    UQScoreTool::requestDownRate(
        orderId, UQScoreTool::paymentOf(card.order_type),
        {this,
         [this, orderId] { cards.remove([&](const ZVOrderInfo& row) { return row.order_id == orderId; }); }});
}
