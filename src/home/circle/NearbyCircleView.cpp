#include "home/circle/NearbyCircleView.h"

#include "Common/shell/Services.h"
#include "Common/shell/Tabs.h"
#include "home/circle/UQCycleDownView.h"
#include "routes/CirclesRoutes.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/cards/CardLook.h"

namespace {

constexpr qreal HeadingHeight = 45;
constexpr qreal ToolHeight = 50;
constexpr qreal Margin = 10;
constexpr qreal NoCircleHeight = 100;
constexpr qreal BandHeight = 70;
constexpr qreal BandIconSize = 35;
constexpr qreal ToolIconSize = 22;
constexpr qreal ToolTextLeft = 54;
constexpr qreal ShowMoreHeight = 30;
constexpr qsizetype ToolColumns = 2;

} // namespace

void NearbyCircleView::showCircle(const UQHomeFindAppHosCircleModel& circle)
{
    removeAllSubviews();
    setBackgroundColor(Qt::white);
    if (!circle.cinfo)
        return layOutNoCircle();

    const routes::Circle page{.typeId = circle.cinfo->circleId, .name = circle.cinfo->circleName};
    const Action openCircle(this, [page] { routes::push(page); });
    addHeading(page.name);
    CardLook::addMoreButton(this, openCircle);
    add<Hairline>({0, HeadingHeight - 0.5, Screen::Width, 0.5}, Theme::LightLine);

    qreal y = HeadingHeight;
    if (!circle.toplist.isEmpty())
        y = addTopPosts(circle.toplist, y, openCircle);
    const bool folded = !circle.isShowMore && circle.hlist.size() > ToolColumns;
    y = addTools(folded ? circle.hlist.first(ToolColumns) : circle.hlist, y);
    if (folded)
        y = addShowMore(y);
    // The last line is left out: the card's own edge stands for it.
    setSize({Screen::Width, y - 2});
}

void NearbyCircleView::addHeading(const QString& text)
{
    add<ImageView>({Margin, 15, 14, 14}, Picture::glyph(0xE617, 14, Theme::HintText));
    add<Label>({29, 12, Screen::Width - 100, 20}, text, TextStyle{.size = Theme::BodySize});
}

void NearbyCircleView::layOutNoCircle()
{
    setSize({Screen::Width, NoCircleHeight});
    addHeading("未检测到附近医院健康圈");

    const QString title = "进入健康圈";
    const qreal width = textWidth(title, Theme::LeadSize) + 20;
    auto* button = add<Button>({(Screen::Width - width) / 2, 50, width, 30}, title,
                               TextStyle{.size = Theme::LeadSize, .color = Theme::Blue});
    button->outlined(Theme::Blue, 4, 0.5);
    button->setOnTap({this, [] { PublicConfig::jumpTabbaratIndex(int(Tab::Circles)); }});
}

qreal NearbyCircleView::addTopPosts(const QList<UQFindAppHosCircleItem>& posts, qreal top,
                                    const Action& openCircle)
{
    auto* band = add<View>({0, top, Screen::Width, BandHeight});
    band->setOnTap(openCircle);
    band->add<ImageView>({Margin, 17, BandIconSize, BandIconSize},
                         Picture::glyph(0xE623, BandIconSize, 0xff4e00));
    band->add<Hairline>({54.5, 16, 0.5, 40}, Theme::LightLine);
    band->add<Hairline>({0, BandHeight - Hairline::Thickness, Screen::Width, Hairline::Thickness},
                        Theme::LightLine);
    band->add<UQCycleDownView>({66, 15, Screen::Width - 66 - Margin, 48})->reloadData(posts);
    return band->bottom();
}

qreal NearbyCircleView::addTools(const QList<UQServiceModel>& tools, qreal top)
{
    constexpr qreal width = Screen::Width / ToolColumns;
    qreal bottom = top;
    for (qsizetype index = 0; index < tools.size(); ++index) {
        const qsizetype row = index / ToolColumns;
        auto* cell = add<View>({index % ToolColumns * width, top + row * ToolHeight, width, ToolHeight});
        cell->add<ImageView>({(ToolHeight - ToolIconSize) / 2, (ToolHeight - ToolIconSize) / 2, ToolIconSize,
                              ToolIconSize})
            ->setImageWithURL(tools[index].img_url);
        cell->add<Label>({ToolTextLeft, 0, width - ToolTextLeft - Margin, ToolHeight}, tools[index].title,
                         TextStyle{.size = Theme::HeadingSize});
        cell->setOnTap({this, [tool = tools[index]] { shell::services().btnClick(tool); }});
        bottom = cell->bottom();
    }
    for (qreal y = top + ToolHeight; y <= bottom; y += ToolHeight)
        add<Hairline>({0, y - Hairline::Thickness, Screen::Width, Hairline::Thickness}, Theme::LightLine);
    add<Hairline>({width, top, 0.5, bottom - top}, Theme::LightLine);
    return bottom;
}

qreal NearbyCircleView::addShowMore(qreal top)
{
    auto* button = add<Button>({0, top, Screen::Width, ShowMoreHeight}, "全部服务",
                               TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    button->setOnTap({this, [this] { showMore(); }});
    return button->bottom();
}
