#include "qa/main/UQQuestionsAndAnswersMainVC.h"

#include "platform/clients/Analytics.h"
#include "platform/core/UserDefaults.h"
#include "qa/main/QaTagMask.h"
#include "qa/main/UQQuestionsAndAnswersMainView.h"
#include "qa/tags/QuestionTags.h"
#include "routes/InfoRoutes.h"
#include "services/LoginGate.h"
#include "services/PublicStatistics.h"
#include "ui/bars/FilterSelection.h"
#include "ui/bars/UQSegmentNewScrollView.h"
#include "ui/bars/UQZXFilterView.h"
#include "ui/overlays/UQLoadFailseView.h"
#include "ui/search/UQSearchBtn.h"

namespace {

constexpr qreal TabBarHeight = 45;
constexpr Frame BarFrame{0, Screen::NavBarHeight, Screen::Width, TabBarHeight};
constexpr qreal SearchInset = 58;
constexpr qreal SearchTop = 28;
constexpr qreal SearchHeight = 30;
constexpr int LatestRow = 1;
constexpr auto MaskDelay = 600ms;

struct FixedTab {
    const char* title;
    const QString& type;
    const char* statisticsId;
};
const FixedTab fixedTabs[] = {
    {"推荐", UQQuestionsAndAnswersMainView::Recommended, "-4"},
    {"最新", UQQuestionsAndAnswersMainView::Latest, "-1"},
    {"悬赏", UQQuestionsAndAnswersMainView::Rewarded, "-2"},
    {"等待", UQQuestionsAndAnswersMainView::Waiting, "-3"},
};
constexpr int FixedTabCount = int(std::size(fixedTabs));

// Statistics
constexpr auto TabVisit = "3";
constexpr auto SearchTap = "20";
constexpr auto NoTabYet = "-100";
// The circle home page opens the latest questions first.
constexpr auto FromCircles = "4";

} // namespace

UQQuestionsAndAnswersMainVC::UQQuestionsAndAnswersMainVC(const routes::Questions& route)
    : clickFrom(route.clickFrom), currentTagId(NoTabYet)
{
    analyticsName = "问答列表";
}

void UQQuestionsAndAnswersMainVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    auto* search = navgationView->add<UQSearchBtn>(
        {SearchInset, SearchTop, Screen::Width - 2 * SearchInset, SearchHeight});
    search->setSearchType(UQSearchBtn::Type::LightGrey);
    search->setSearchTitle("搜索问题");
    search->setOnTap({this, &UQQuestionsAndAnswersMainVC::searchBtnClick});
    setRightBy(Picture("wd_icon_comments"), "我的互助", {this, &UQQuestionsAndAnswersMainVC::rightBtnClick});

    mainView = add<UQQuestionsAndAnswersMainView>(Screen::BelowNavBar.adjusted(0, TabBarHeight, 0, 0));
    mainView->reloadDataFresh = {this, &UQQuestionsAndAnswersMainVC::reloadDataFresh};
    segment = add<UQSegmentNewScrollView>(BarFrame);
    segment->canMove = true;
    segment->onSelect = {this, &UQQuestionsAndAnswersMainVC::didClick};
    segment->onFilter = {this, &UQQuestionsAndAnswersMainVC::showFilter};
}

void UQQuestionsAndAnswersMainVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    if (!std::exchange(hasLoaded, true))
        requestTags();
}

void UQQuestionsAndAnswersMainVC::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    endVisit();
}

void UQQuestionsAndAnswersMainVC::requestTags()
{
    if (const auto held = QuestionTags::tagsArray(); !held.isEmpty())
        return loadTags(held);
    QuestionTags::requestTags({this, &UQQuestionsAndAnswersMainVC::loadTags},
                              {this, &UQQuestionsAndAnswersMainVC::tagsFailed});
}

void UQQuestionsAndAnswersMainVC::tagsFailed(const RequestError& error)
{
    // The start-up request may have brought them meanwhile.
    if (const auto held = QuestionTags::tagsArray(); !held.isEmpty())
        return loadTags(held);
    loadFilaseView(mainView, UQLoadFailseView::textFor(error));
}

void UQQuestionsAndAnswersMainVC::reLoadView()
{
    clearFilaseView();
    requestTags();
}

void UQQuestionsAndAnswersMainVC::loadTags(const QList<UQQuestionsAndAnswersTagModel>& tags)
{
    filterArray.clear();
    for (const auto& tag : tags)
        filterArray << UQMySelectDnaModel{.tagId = tag.Id, .tagName = tag.topic};
    FilterSelection::loadAllSelect(ChosenTagsKey, filterArray);
    loadSelectFilterArray();
    showTitles();
    const bool startsOnLatest = clickFrom == FromCircles && !std::exchange(hasRunFirstJump, true);
    segment->clickAtRow(startsOnLatest ? LatestRow : 0);
    Clock::after(MaskDelay, {this, &UQQuestionsAndAnswersMainVC::loadQaTagMasklayer});
}

void UQQuestionsAndAnswersMainVC::loadQaTagMasklayer()
{
    // Not over the filter sheet either, which the hint would hide.
    const bool filtering = uqFilterView && uqFilterView->isVisible();
    if (UserDefaults::flag(QaTagMask::SeenKey) || qaTagMasklayerView || filtering
        || routes::mainNav()->topPage() != this)
        return;
    qaTagMasklayerView = add<QaTagMask>({0, 0, Screen::Width, Screen::Height});
    qaTagMasklayerView->setOnTap({this, &UQQuestionsAndAnswersMainVC::qaTagMasklayerViewClick});
}

void UQQuestionsAndAnswersMainVC::qaTagMasklayerViewClick()
{
    UserDefaults::set(QaTagMask::SeenKey, true);
    if (QaTagMask* mask = std::exchange(qaTagMasklayerView, nullptr))
        mask->removeFromSuperview();
}

void UQQuestionsAndAnswersMainVC::loadSelectFilterArray()
{
    filterSelectArray.clear();
    for (const FixedTab& tab : fixedTabs)
        filterSelectArray << UQMySelectDnaModel{.tagName = tab.title};
    filterSelectArray << FilterSelection::getSelectFilterArray(filterArray, ChosenTagsKey);
}

void UQQuestionsAndAnswersMainVC::showTitles()
{
    segment->reload(FilterSelection::areaDicArray(filterSelectArray));
}

void UQQuestionsAndAnswersMainVC::didClick(int row)
{
    if (row < 0 || row >= filterSelectArray.size())
        return;
    const bool fixed = row < FixedTabCount;
    mainView->type = fixed ? fixedTabs[row].type : QString();
    mainView->topic_id = fixed ? QString() : filterSelectArray[row].tagId;
    if (countsVisits()) {
        endVisit();
        currentTagId = fixed ? QString(fixedTabs[row].statisticsId) : filterSelectArray[row].tagId;
        beginVisit();
    }
    mainView->refreshView();
}

void UQQuestionsAndAnswersMainVC::showFilter()
{
    if (!uqFilterView) {
        uqFilterView = add<UQZXFilterView>(Screen::BelowNavBar);
        uqFilterView->UQZXFilterDidSelect = {this, &UQQuestionsAndAnswersMainVC::filterChosen};
        uqFilterView->UQZXFilterClose = {this, [this](UQZXFilterView*) { filterClosed(); }};
    }
    uqFilterView->show();
    uqFilterView->raise();
    // The marks follow the stored choice, whatever was ticked and not confirmed before.
    loadSelectFilterArray();
    QStringList fixedTitles;
    for (const FixedTab& tab : fixedTabs)
        fixedTitles << tab.title;
    uqFilterView->reloadData(fixedTitles, &filterArray);
}

void UQQuestionsAndAnswersMainVC::filterChosen(const QList<UQMySelectDnaModel>& chosen)
{
    FilterSelection::saveFilter(chosen, ChosenTagsKey);
    loadSelectFilterArray();
    showTitles();
    segment->clickAtRow(0);
}

void UQQuestionsAndAnswersMainVC::filterClosed()
{
    loadSelectFilterArray();
    uqFilterView->hide();
}

void UQQuestionsAndAnswersMainVC::reloadDataFresh()
{
    if (filterSelectArray.size() > 1)
        segment->clickAtRow(LatestRow);
}

void UQQuestionsAndAnswersMainVC::searchBtnClick()
{
    Analytics::event("QA_Search_click", "互助问答_搜索_点击");
    layOver(routes::make(routes::HealthSearch{.healthSearchType = routes::HealthSearch::Kind::Questions}));
    PublicStatistics::clickEvent(StatisticsArea::Questions, SearchTap);
}

void UQQuestionsAndAnswersMainVC::rightBtnClick()
{
    PublicConfig::authenticateRun({this, [] { routes::push(routes::MyQuestions{}); }});
}

bool UQQuestionsAndAnswersMainVC::countsVisits() const
{
    return clickFrom == "0" || clickFrom == "1" || clickFrom == "2" || clickFrom == "3";
}

void UQQuestionsAndAnswersMainVC::beginVisit()
{
    if (countsVisits())
        PublicStatistics::beginLogPageView(StatisticsArea::Questions, TabVisit, currentTagId);
}

void UQQuestionsAndAnswersMainVC::endVisit()
{
    if (countsVisits() && currentTagId != NoTabYet)
        PublicStatistics::endLogPageView(StatisticsArea::Questions, TabVisit, currentTagId);
}
