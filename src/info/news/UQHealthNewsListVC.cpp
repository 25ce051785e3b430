#include "info/news/UQHealthNewsListVC.h"

#include "api/HealthInfoCalls.h"
#include "info/news/UQHealthNewsListView.h"
#include "platform/clients/Analytics.h"
#include "services/PublicStatistics.h"
#include "ui/bars/UQSegmentNewScrollView.h"

namespace {

constexpr Frame BarFrame{0, Screen::NavBarHeight, Screen::Width, 45};
constexpr int NewestRow = 1;

// Statistics
constexpr auto ListVisit = "4";
constexpr auto SearchTap = "5";
constexpr auto NoTagId = "-50";
constexpr auto NewestTagId = "-1";

} // namespace

UQHealthNewsListVC::UQHealthNewsListVC(const routes::HealthNews& route, qreal bottomInset)
    : clickFrom(route.clickFrom),
      bottomInset(bottomInset),
      selectedKeyword(route.selectedKeyword),
      currentTagId(NoTagId)
{
    analyticsName = "健康资讯列表";
}

void UQHealthNewsListVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("资讯");
    setRightBy(Picture("whitesearch").tinted(Theme::SecondaryText), "搜索",
               {this, &UQHealthNewsListVC::searchBtnClick});

    itemView = add<UQHealthNewsListView>(Screen::BelowNavBar.adjusted(0, BarFrame.height(), 0, -bottomInset));
    itemView->onReload = {this, [this] {
                              if (keywordsFailed)
                                  requestKeywords();
                          }};
    layoutSegment();
    requestKeywords();
}

void UQHealthNewsListVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    beginVisit();
}

void UQHealthNewsListVC::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    endVisit();
}

void UQHealthNewsListVC::layoutSegment()
{
    segment = add<UQSegmentNewScrollView>(BarFrame);
    segment->canMove = true;
    segment->setSelectType(UQSegmentNewScrollView::Type::Underline);
    segment->onSelect = {this, &UQHealthNewsListVC::didClick};
}

void UQHealthNewsListVC::requestKeywords()
{
    keywordsFailed = false;
    const auto failed = [this](const RequestError&) {
        if (titles.isEmpty())
            showTitles({});
        keywordsFailed = true;
    };
    HTTPRequest::getzixun_type_list({this, &UQHealthNewsListVC::showTitles}, {this, failed});
}

void UQHealthNewsListVC::showTitles(const QStringList& keywords)
{
    const int chosen = segment->selectedIndex();
    titles = QStringList{UQHealthNewsListView::Recommended, UQHealthNewsListView::Newest} + keywords;
    segment->reload(titles);
    // Keywords that come late leave the list as it is.
    if (chosen >= 0)
        segment->select(chosen);
    else
        reFreshTag(std::exchange(selectedKeyword, {}));
}

void UQHealthNewsListVC::reFreshTag(const QString& keyword)
{
    if (titles.isEmpty())
        selectedKeyword = keyword;
    else
        segment->clickAtRow(keyword.isEmpty() ? 0 : std::max(int(titles.lastIndexOf(keyword)), 0));
}

void UQHealthNewsListVC::didClick(int row)
{
    // A title may be chosen while another tab shows; its visit then begins when this one appears.
    if (isShown())
        endVisit();
    currentTagId = row == NewestRow ? NewestTagId : titles[row];
    if (isShown())
        beginVisit();
    itemView->refreshView(titles[row]);
}

void UQHealthNewsListVC::searchBtnClick()
{
    Analytics::event("zxlbssrk", "资讯列表页搜索入口点击量");
    PublicStatistics::clickEvent(StatisticsArea::News, SearchTap);
    layOver(routes::make(routes::HealthSearch{.healthSearchType = routes::HealthSearch::Kind::News}));
}

bool UQHealthNewsListVC::countsVisits() const
{
    return clickFrom == "0" || clickFrom == "1" || clickFrom == "2";
}

void UQHealthNewsListVC::beginVisit()
{
    if (countsVisits())
        PublicStatistics::beginLogPageView(StatisticsArea::News, ListVisit, currentTagId);
}

void UQHealthNewsListVC::endVisit()
{
    if (countsVisits())
        PublicStatistics::endLogPageView(StatisticsArea::News, ListVisit, currentTagId);
}
