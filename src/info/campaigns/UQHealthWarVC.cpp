#include "info/campaigns/UQHealthWarVC.h"

#include "Common/json/Readers.h"
#include "api/HealthCentreCalls.h"
#include "api/HealthInfoCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ListView.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"
#include "ui/bars/UQSegmentNewScrollView.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal BarHeight = 45;
constexpr qreal Margin = 10;
constexpr qreal BannerWidth = W - 2 * Margin;
/// The banners are drawn 300 by 90.
constexpr qreal BannerHeight = BannerWidth * 0.3;
constexpr qreal RowHeight = BannerHeight + Margin;
constexpr qreal CountTop = BannerWidth * 63 / 300;
constexpr QColor CountColour{0xff, 0xec, 0x68};

class UQHealthWarViewCell : public View {
public:
    explicit UQHealthWarViewCell(const Frame& frame) : View(frame)
    {
        setBackgroundColor(Theme::GroupedBackground);
    }

    void updateBy(const UQFightListModel& campaign)
    {
        imageCenterView->setImageWithURL(
            campaign.img_url, ComponentsFactory::drawOriginalWhiteImage({BannerWidth, BannerHeight}));
        cyLabel->setText(campaign.j_count + "人参与");
        cyLabel->emphasize(0, campaign.j_count.size(), {.color = CountColour});
    }

private:
    ImageView* const imageCenterView = add<ImageView>({Margin, Margin, BannerWidth, BannerHeight});
    Label* const cyLabel =
        imageCenterView->add<Label>({Margin, CountTop, BannerWidth - 40, 20}, "",
                                    TextStyle{.size = Theme::CaptionSize, .color = Qt::white});
};

} // namespace

void UQHealthWarVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle(title.isEmpty() ? "健康来战" : title);
    analyticsName = "健康来战列表";
    layoutSegment();
    layoutHealthView();
}

void UQHealthWarVC::layoutSegment()
{
    segment = add<UQSegmentNewScrollView>({0, Screen::NavBarHeight, W, BarHeight});
    segment->canMove = true;
    segment->setSelectType(UQSegmentNewScrollView::Type::Underline);
    segment->onSelect = {this, &UQHealthWarVC::didClick};
    const auto answered = [this](const QList<UQMySelectDnaModel>& categories) {
        filterArray = categories;
        QStringList titles;
        for (const UQMySelectDnaModel& category : categories)
            titles << category.tagName;
        segment->reload(titles);
        if (!filterArray.isEmpty())
            segment->clickAtRow(0);
    };
    // Without categories the bar and the list stay empty.
    HTTPRequest::getHealthFightCategoryList({this, answered}, {});
}

void UQHealthWarVC::layoutHealthView()
{
    auto* list = add<ListView>(
        {0, Screen::NavBarHeight + BarHeight, W, Screen::Height - Screen::NavBarHeight - BarHeight});
    list->setBackgroundColor(Theme::GroupedBackground);
    list->showsSeparators = false;
    list->rowHeight = RowHeight;
    list->bind<UQHealthWarViewCell>(campaigns.items(), &UQHealthWarViewCell::updateBy,
                                    {this, &UQHealthWarVC::open});
    campaigns.attach(
        list, {.paging = {.pageSize = 15, .end = ListEnd::SinglePage}, .emptyText = "抱歉，暂无信息喔"},
        [this](const PageLoad<UQFightListModel>& page) {
            UQHTTPRequest::getHealth_fightlistType(type_Id, page.success, page.failure);
        });
}

void UQHealthWarVC::didClick(int row)
{
    if (row < 0 || row >= filterArray.size())
        return;
    type_Id = filterArray[row].tagId;
    PublicStatistics::clickEvent(StatisticsArea::HealthBattleList, "2", type_Id);
    // A reply for the category left behind is dropped.
    campaigns.restart();
}

void UQHealthWarVC::open(const UQFightListModel& campaign)
{
    if (campaign.web_url.isEmpty())
        return;
    if (campaign.Id == "1")
        Analytics::event("jklzdmzdj", "健康来战斗霾志点击量");
    else if (campaign.Id == "2")
        Analytics::event("jklzyxjkcsdj", "健康来战1期趣味调研点击量");
    PublicStatistics::clickEvent(StatisticsArea::HealthBattleList, "3", campaign.Id);
    PublicConfig::jumpWebView(campaign.web_url, campaign.title, false);
}

void UQHealthWarVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    PublicStatistics::beginLogPageView(StatisticsArea::HealthBattle, "1");
}

void UQHealthWarVC::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    PublicStatistics::endLogPageView(StatisticsArea::HealthBattle, "1");
}
