#include "home/cards/UQHomeZZBKCell.h"

#include "routes/InfoRoutes.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"
#include "ui/cards/CardLook.h"
#include "ui/cards/UQHomeCommonTopView.h"

namespace {

constexpr std::array<QRgb, 6> TileColors{0xffedd9, 0xd7f5d1, 0xffd9da, 0xdfd9ff, 0xd9f0fe, 0xd4e0fa};
constexpr qreal TilesHeight = 109;
constexpr int TileColumns = 3;
constexpr qreal TileInset = 10;
constexpr qreal TileGap = 5;
constexpr qreal TileHeight = 45;
constexpr qreal TileTextInset = 10;

void openEncyclopedia()
{
    PublicStatistics::clickEvent(StatisticsArea::Home, "1");
    routes::push(routes::SymptomEncyclopedia{});
}

} // namespace

UQHomeZZBKCell::UQHomeZZBKCell(const Frame& frame)
    : View(frame), backView(CardLook::addWhiteArea(this, {0, UQHomeCommonTopView::Height, Screen::Width, 0}))
{
    auto* topView = add<UQHomeCommonTopView>(UQHomeCommonTopView::Bounds);
    topView->setMoreTitle("更多 >", "疾病百科");
    topView->hideLine();
    topView->moreBtnClick = {this, openEncyclopedia};
    reloadData({});
}

void UQHomeZZBKCell::reloadData(const QList<Entry>& entries)
{
    backView->removeAllSubviews();
    backView->setHeight(entries.isEmpty() ? 0 : TilesHeight);
    setSize({Screen::Width, backView->bottom()});

    constexpr qreal width = (Screen::Width - 2 * TileInset - (TileColumns - 1) * TileGap) / TileColumns;
    for (int index = 0; index < std::min<qsizetype>(entries.size(), TileColors.size()); ++index) {
        const Entry entry = entries[index];
        const int row = index / TileColumns;
        auto* tile = backView->add<Button>({TileInset + (width + TileGap) * (index % TileColumns),
                                            (TileHeight + TileGap) * row, width, TileHeight},
                                           entry.title);
        tile->filled(TileColors[index], 2)->setInsets({TileTextInset, 0, TileTextInset, 0});
        tile->setOnTap({this, [entry] { PublicConfig::jumphealInfoFor(entry.ID, entry.title); }});
    }
}
