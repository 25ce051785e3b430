#include "points/records/ZVCreditsListView.h"

#include "api/GoodsCalls.h"
#include "points/records/ZVCreditsListTableViewCell.h"

namespace {

constexpr int PageSize = 15;
constexpr QColor ListBackground{245, 245, 245};

QString emptyTextFor(const QString& type)
{
    if (type == "B")
        return "还没有兑换记录呢!";
    if (type == "A")
        return "还没有奖励记录呢!";
    return "还没有任何记录呢!";
}

} // namespace

ZVCreditsListView::ZVCreditsListView(const Frame& frame) : ZVViewWithPullRefresh(frame)
{
    m_tableView->setBackgroundColor(ListBackground);
    m_tableView->showsSeparators = false;
    m_tableView->rowHeight = ZVCreditsListTableViewCell::Height;
    m_tableView->bind<ZVCreditsListTableViewCell>(records.items(),
                                                  &ZVCreditsListTableViewCell::updateViewByData);
    records.attach(body,
                   {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage},
                    .emptyText = emptyTextFor(type),
                    .toast = FailureToast::Refusals},
                   [this](const auto& page) { request(page); });
    body.show(&records);
    records.reload();
}

void ZVCreditsListView::requestOrderType(const QString& newType)
{
    type = newType;
    records.setEmptyText(emptyTextFor(type));
    records.clear();
    records.reload();
}

void ZVCreditsListView::request(const PageLoad<ZVScoreInfo>& page)
{
    HTTPRequest::getUserScoreDetailList(type, page.number, QString::number(page.size), page.success,
                                        page.failure);
}
