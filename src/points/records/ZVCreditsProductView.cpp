#include "points/records/ZVCreditsProductView.h"

#include "api/GoodsCalls.h"
#include "points/records/ProductCell.h"

namespace {

/// The cards come in one page.
constexpr int PageSize = 100;
/// The speed-up cards, as the card shop files them.
const QString SpeedCards = "01";

} // namespace

ZVCreditsProductView::ZVCreditsProductView(const Frame& frame, int productType)
    : ZVViewWithPullRefresh(frame), type(productType)
{
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->showsSeparators = false;
    m_tableView->rowHeight = ProductCell::Height;
    m_tableView->rowCount = [this](int) { return int((cards.items().size() + 1) / 2); };
    m_tableView->rowFor = [this](RowIndex index) {
        auto* cell = m_tableView->reuse<ProductCell>(type);
        cell->updateViewBydata(cards.items(), index.row);
        cell->btnClick = {this, [this](int product) { btnClick(product); }};
        return cell;
    };
    cards.attach(body,
                 {.paging = {.pageSize = PageSize, .end = ListEnd::SinglePage},
                  .emptyText = type == 0 ? "暂无可兑换的卡券" : "暂无可购买的卡券"},
                 [this](const PageLoad<ProductInfo>& page) { request(page); });
    body.show(&cards);
    cards.reload();
}

void ZVCreditsProductView::request(const PageLoad<ProductInfo>& page)
{
    HTTPRequest::getGoodsList(type == 0 ? "score" : "money", page.number, QString::number(page.size),
                              SpeedCards, page.success, page.failure);
}
