#include "home/page/HomeNewsRows.h"

#include "home/cards/UQHomeHealthTipsCell.h"
#include "platform/scroll/ListView.h"
#include "ui/cards/UQHomeHealTipView.h"

namespace {
constexpr int AdRow = UQHomeHealthTipsCell::ShowLocation - 1;
constexpr QSizeF RowSize{Screen::Width, UQHomeHealTipView::Height};
} // namespace

HomeNewsRows::HomeNewsRows(ListView& list) : list(list) {}

bool HomeNewsRows::hasAdRow() const
{
    return advInfoView && healthDatasource.size() >= AdRow;
}

const UQHealthHomeModel* HomeNewsRows::articleAt(int row) const
{
    if (!hasAdRow() || row < AdRow)
        return &healthDatasource[row];
    return row == AdRow ? nullptr : &healthDatasource[row - 1];
}

View* HomeNewsRows::rowAt(int row)
{
    if (row >= AdRow && !advModelTool)
        requestAdvertisement();

    const UQHealthHomeModel* article = articleAt(row);
    if (!article)
        return advInfoView;
    auto* card = list.reuse<UQHomeHealTipView>();
    card->setBackgroundColor(Qt::white);
    card->setData(*article);
    return card;
}

void HomeNewsRows::select(int row) const
{
    if (const UQHealthHomeModel* article = articleAt(row))
        UQHomeHealthTipsCell::openArticle(*article);
}

void HomeNewsRows::requestAdvertisement()
{
    advModelTool = std::make_unique<UQAdvModelTool>(AdKind::InFeed);
    advModelTool->onSuccess = {this, [this](View* view, const AdEntryPtr&) {
                                   advInfoView = list.keep<View>({{}, RowSize});
                                   advInfoView->setBackgroundColor(Qt::white);
                                   advInfoView->addSubview(view);
                                   list.reloadData();
                               }};
    advModelTool->requestByAdvId("info_banner_list", {300, 200}, RowSize);
}
