#include "cards/buy/UQCreditsExchangeViewController.h"

#include "api/GoodsCalls.h"
#include "cards/speed/UQCardCell.h"
#include "platform/scroll/ListView.h"
#include "routes/CardsRoutes.h"

namespace {

constexpr int PageSize = 10;

void order(const CardProduct& product)
{
    if (UQCardCell::isForSale(product))
        routes::push(routes::CardOrderConfirm{.product = product});
}

} // namespace

void UQCreditsExchangeViewController::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("购买卡券");
    tableBackColor = Theme::GroupedBackground;
    tableView = addTable();
    tableView->showsSeparators = false;
    tableView->rowHeight = UQCardCell::Height;
    tableView->rowCount = [this](int) { return int(products.items().size()); };
    tableView->rowFor = [this](RowIndex index) {
        const CardProduct product = products.items().at(index.row);
        auto* cell = tableView->reuse<UQCardCell>();
        cell->setProduct(product);
        cell->onUse = {this, [product] { order(product); }};
        return cell;
    };
    tableView->onSelect = {this, [this](RowIndex index) { order(products.items().at(index.row)); }};
    products.attach(
        tableView,
        {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = "暂无可购买的卡券"},
        [this](const PageLoad<CardProduct>& page) { request(page); });
    products.reload();
}

void UQCreditsExchangeViewController::request(const PageLoad<CardProduct>& page)
{
    HTTPRequest::getGoodsList("money", page.number, QString::number(page.size), QString(), page.success,
                              page.failure);
}
