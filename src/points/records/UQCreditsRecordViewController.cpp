#include "points/records/UQCreditsRecordViewController.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "points/records/ZVCreditsListView.h"
#include "services/PublicStatistics.h"

namespace {

constexpr qreal PointerWidth = 20;
constexpr qreal PointerHeight = 10;
constexpr qreal ChoiceWidth = 100;
constexpr qreal ChoiceHeight = 36;
constexpr qreal MarkerWidth = 8;
constexpr qreal MarkerHeight = 5;
constexpr qreal MarkerGap = 4;
constexpr QColor Chosen{0xff, 0xf6, 0x01};
constexpr QColor MenuColour{0x33, 0x9e, 0xe2, 0xf2};
constexpr auto PageName = "积分记录";
constexpr auto RecordsPage = "11";

struct Choice {
    const char* title;
    int row;
};
constexpr Choice Choices[] = {{"全部记录", 3}, {"兑换记录", 1}, {"奖励记录", 2}};

} // namespace

void UQCreditsRecordViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle(Choices[0].title);
    loadTableView();

    auto* titleButton = add<Button>(titleLabel->frame());
    titleButton->setAccessibleName("筛选记录");
    titleButton->setOnTap({this, &UQCreditsRecordViewController::click});
    const qreal titleRight = (Screen::Width + titleLabel->sizeThatFits().width()) / 2;
    add<ImageView>({titleRight + MarkerGap, titleLabel->frame().center().y() - MarkerHeight / 2, MarkerWidth,
                    MarkerHeight},
                   Picture("triangle"));
}

void UQCreditsRecordViewController::loadTableView()
{
    if (!zvCreditsListView)
        zvCreditsListView = add<ZVCreditsListView>(Screen::BelowNavBar);
}

void UQCreditsRecordViewController::click()
{
    layoutAll();
    menu->show();
    menu->raise();
}

void UQCreditsRecordViewController::layoutAll()
{
    if (menu)
        return;
    // Covers the page, so that a tap anywhere but on a choice closes the menu.
    menu = add<View>(bounds());
    menu->setOnTap({this, &UQCreditsRecordViewController::hidAll});
    const qreal pointerLeft = (Screen::Width - PointerWidth) / 2;
    menu->add<ImageView>({pointerLeft, Screen::NavBarHeight, PointerWidth, PointerHeight},
                         Picture("triangle_blue_n"));
    qreal top = Screen::NavBarHeight + PointerHeight;
    for (const Choice& choice : Choices) {
        auto* button = menu->add<Button>({pointerLeft - 40, top, ChoiceWidth, ChoiceHeight}, choice.title,
                                         TextStyle{.size = Theme::BodySize, .color = Qt::white});
        button->filled(MenuColour, choice.row == 3 ? 4 : 0);
        button->setTitleColor(choices.isEmpty() ? Chosen : QColor(Qt::white));
        button->setOnTap({this, [this, button, row = choice.row] { choose(button, row); }});
        choices << button;
        top += ChoiceHeight;
    }
}

void UQCreditsRecordViewController::choose(Button* chosen, int row)
{
    for (Button* button : std::as_const(choices))
        button->setTitleColor(button == chosen ? Chosen : QColor(Qt::white));
    setCurrentTitle(chosen->title());
    handleDataRow(row);
    hidAll();
}

void UQCreditsRecordViewController::hidAll()
{
    if (menu)
        menu->hide();
}

void UQCreditsRecordViewController::handleDataRow(int row)
{
    switch (row) {
    case 1:
        return zvCreditsListView->requestOrderType("B");
    case 2:
        return zvCreditsListView->requestOrderType("A");
    case 3:
        return zvCreditsListView->requestOrderType({});
    default:
        return;
    }
}

void UQCreditsRecordViewController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    Analytics::beginPage(PageName);
    PublicStatistics::beginLogPageView(StatisticsArea::Shop, RecordsPage);
}

void UQCreditsRecordViewController::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    Analytics::endPage(PageName);
    PublicStatistics::endLogPageView(StatisticsArea::Shop, RecordsPage);
}

void ZVCreditsListViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("积分记录");
    add<ZVCreditsListView>(Screen::BelowNavBar)->setBackgroundColor(Qt::white);
}
