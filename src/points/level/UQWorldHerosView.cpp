#include "points/level/UQWorldHerosView.h"

#include "api/HealthCentreCalls.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr int PageSize = 20;
constexpr qreal RowHeight = 64;
constexpr qreal RankWidth = 44;
constexpr qreal AvatarSize = 42;
constexpr qreal ScoreWidth = 110;
constexpr QColor Podium[] = {{0xf5, 0xa6, 0x23}, {0xa0, 0xaa, 0xb4}, {0xc9, 0x8a, 0x4b}};

class HeroCell : public View {
public:
    explicit HeroCell(const Frame& frame) : View(frame)
    {
        setBackgroundColor(Qt::white);
        rank = add<Label>({0, 0, RankWidth, RowHeight}, QString(),
                          TextStyle{.size = Theme::LargeSize, .bold = true, .align = Qt::AlignCenter});
        avatar = add<ImageView>({RankWidth, (RowHeight - AvatarSize) / 2, AvatarSize, AvatarSize});
        avatar->setCornerRadius(AvatarSize / 2);
        name = add<Label>(
            {avatar->right() + 10, 0, Screen::Width - avatar->right() - 20 - ScoreWidth, RowHeight},
            QString(), TextStyle{.size = Theme::LeadSize});
        score =
            add<Label>({Screen::Width - Screen::SideMargin - ScoreWidth, 0, ScoreWidth, RowHeight}, QString(),
                       TextStyle{.size = Theme::BodySize, .color = Theme::Orange, .align = Qt::AlignRight});
        add<Hairline>(
            {RankWidth, RowHeight - Hairline::Thickness, Screen::Width - RankWidth, Hairline::Thickness},
            Theme::LightLine);
    }

    void show(const UQWorldHero& hero, int place)
    {
        rank->setText(QString::number(place));
        rank->setTextColor(place <= 3 ? Podium[place - 1] : Theme::HintText);
        avatar->setImageWithURL(hero.imgUrl, Picture("heroAvatar"));
        name->setText(hero.nickName);
        score->setText(QString("健康值 %1").arg(hero.hScore));
    }

private:
    Label* rank;
    ImageView* avatar;
    Label* name;
    Label* score;
};

} // namespace

UQWorldHerosView::UQWorldHerosView(const Frame& frame) : ZVViewWithPullRefresh(frame)
{
    m_tableView->setBackgroundColor(Theme::Background);
    m_tableView->showsSeparators = false;
    m_tableView->rowHeight = RowHeight;
    m_tableView->rowCount = [this](int) { return int(heroes.items().size()); };
    m_tableView->rowFor = [this](RowIndex index) {
        auto* cell = m_tableView->reuse<HeroCell>();
        cell->show(heroes.items()[index.row], index.row + 1);
        return cell;
    };
    heroes.attach(
        body, {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = "暂无上榜英雄"},
        [](const PageLoad<UQWorldHero>& page) {
            UQHTTPRequest::getWorldHerosDataByPageSize(page.size, page.number, page.success, page.failure);
        });
    body.show(&heroes);
    heroes.reload();
}
