#include "info/search/UQSearchResultsVC.h"

#include "api/ExaminationCalls.h"
#include "api/HealthInfoCalls.h"
#include "api/QuestionAnswerCalls.h"
#include "api/RecoveryPlanCalls.h"
#include "guide/MedicalGuideRequest.h"
#include "guide/channel/UQHospitalViewCell.h"
#include "guide/hospitals/MedicalHospitalCell.h"
#include "info/search/KeywordRow.h"
#include "models/HealthSearchRecords.h"
#include "models/QuestionRecords.h"
#include "models/RecoveryPlanRecords.h"
#include "models/UQHealthHomeModel.h"
#include "models/UQHealthServicesModel.h"
#include "platform/scroll/ListView.h"
#include "routes/GuideRoutes.h"
#include "routes/PlansRoutes.h"
#include "routes/QaRoutes.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"
#include "ui/cards/UQHomeHealTipView.h"
#include "ui/cards/UQQuestionsAndAnswersMainCell.h"

namespace {

constexpr qreal EntryRowHeight = 45;
constexpr qreal PlainRowHeight = 44;
constexpr qreal CountHeaderHeight = 45;
constexpr int ListPageSize = 15;
constexpr int QuestionPageSize = 10;
constexpr int ServicePageSize = 10;
constexpr int PlanPageSize = 20;
constexpr int GuidePageSize = 10;
constexpr auto NoResults = "抱歉，暂无相关结果哦";
constexpr auto NothingFound = "暂无搜索结果";
/// Questions opened from a search count under this source.
constexpr auto FromSearch = "2";

PagedListOptions standardPaging()
{
    return {.paging = {.pageSize = ListPageSize}, .emptyText = NoResults};
}

QColor listBackground()
{
    return {0xf0, 0xef, 0xf4};
}

/// The plain rows of a search, for each size of text.
struct EntryRow : KeywordRow {
    explicit EntryRow(const Frame& frame) : KeywordRow(frame, {.textSize = Theme::LeadSize}) {}
};
struct ServiceRow : KeywordRow {
    explicit ServiceRow(const Frame& frame) : KeywordRow(frame, {.textSize = Theme::BodySize, .arrow = false})
    {
    }
};

struct Visit {
    QString area;
    QString page;
};

} // namespace

template <class Item, class Cell, class Fill>
PagedList<Item>& UQSearchResultsVC::showList(Fill fill, Callback<const Item&> open,
                                             const PagedListOptions& options,
                                             typename PagedList<Item>::Request request)
{
    auto owned = std::make_unique<PagedList<Item>>();
    PagedList<Item>& items = *owned;
    results = std::move(owned);
    list->bind<Cell>(items.items(), fill, open);
    items.attach(list, options, std::move(request));
    items.refresh();
    return items;
}

void UQSearchResultsVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    list = add<ListView>(Screen::BelowNavBar);
    list->showsSeparators = false;
    list->setBackgroundColor(Qt::white);
    switch (search.kind) {
    case Kind::Hospitals:
        return showHospitals();
    case Kind::News:
        return showNews();
    case Kind::Symptoms:
        return showEncyclopaedia();
    case Kind::Questions:
        return showQuestions();
    case Kind::HealthServices:
        return showHealthServices();
    case Kind::RecoveryPlans:
        return showRecoveryPlans();
    case Kind::Examinations:
        return showExaminations();
    case Kind::HospitalGuides:
        return showHospitalGuides();
    default:
        qCritical("No result list for this kind of search");
    }
}

void UQSearchResultsVC::showHospitals()
{
    setCurrentTitle("医院搜索");
    list->rowHeight = UQHospitalViewCell::Height;
    const QString key = search.searchKey;
    showList<UQHOspitalInfoNewModel, UQHospitalViewCell>(
        [key](UQHospitalViewCell& cell, const UQHOspitalInfoNewModel& hospital) {
            cell.updateByData(hospital, key);
        },
        {this,
         [](const UQHOspitalInfoNewModel& hospital) {
             PublicConfig::jumpWebView(hospital.h5_url, hospital.name, false);
         }},
        standardPaging(),
        [key](const PageLoad<UQHOspitalInfoNewModel>& page) {
            UQHTTPRequest::getsearch_hospitalByQ(key, page.size, page.number, page.success, page.failure);
        });
}

void UQSearchResultsVC::showNews()
{
    setCurrentTitle("资讯搜索");
    analyticsName = "健康资讯搜索结果";
    list->rowHeight = UQHomeHealTipView::Height;
    const QString key = search.searchKey;
    showList<UQHealthHomeModel, UQHomeHealTipView>(
        [key](UQHomeHealTipView& card, const UQHealthHomeModel& article) { card.setData(article, key); },
        {this,
         [](const UQHealthHomeModel& article) {
             PublicStatistics::clickEvent(StatisticsArea::News, "6", "", article.zxid);
             PublicConfig::jumpWebView(article.h5_url, article.title, false);
         }},
        standardPaging(),
        [key](const PageLoad<UQHealthHomeModel>& page) {
            UQHTTPRequest::getsearch_zxByQ(key, page.size, page.number, page.success, page.failure);
        });
}

void UQSearchResultsVC::showEncyclopaedia()
{
    setCurrentTitle("疾病百科搜索");
    analyticsName = "疾病百科搜索结果";
    list->rowHeight = EntryRowHeight;
    const QString key = search.searchKey;
    showList<UQHealthSearchCommonModel, EntryRow>(
        [key](EntryRow& row, const UQHealthSearchCommonModel& entry) { row.show(entry.title, key); },
        {this,
         [](const UQHealthSearchCommonModel& entry) {
             PublicConfig::jumphealInfoFor(entry.Id, entry.title);
         }},
        standardPaging(),
        [key](const PageLoad<UQHealthSearchCommonModel>& page) {
            UQHTTPRequest::getsearch_baikeByQ(key, page.size, page.number, page.success, page.failure);
        });
}

void UQSearchResultsVC::showQuestions()
{
    setCurrentTitle("问题搜索");
    analyticsName = "问题搜索";
    list->setBackgroundColor(Theme::GroupedBackground);
    const QString key = search.searchKey;
    auto& questions = showList<UQQuestionsAndAnswersMainModel, UQQuestionsAndAnswersMainCell>(
        &UQQuestionsAndAnswersMainCell::updateByData,
        {this,
         [](const UQQuestionsAndAnswersMainModel& question) {
             routes::push(routes::Question{.id = question.Id, .clickFrom = FromSearch});
         }},
        {.paging = {.pageSize = QuestionPageSize}, .emptyText = NoResults},
        [key](const PageLoad<UQQuestionsAndAnswersMainModel>& page) {
            UQHTTPRequest::getHelpTalk_listById(page.cursor, "", "1", QString::number(page.size), "0", key,
                                                page.success, page.failure);
        });
    questions.setCursor([](const UQQuestionsAndAnswersMainModel& question) { return question.Id; });
    list->heightFor = [&questions](RowIndex index) {
        return UQQuestionsAndAnswersMainCell::heightForUQQuestionsAndAnswersMainCell(
            questions.items()[index.row]);
    };
}

void UQSearchResultsVC::showHealthServices()
{
    setCurrentTitle("健康服务搜索");
    list->rowHeight = PlainRowHeight;
    const QString key = search.searchKey;
    showList<UQHealthServicesModel, ServiceRow>(
        [key](ServiceRow& row, const UQHealthServicesModel& service) { row.show(service.title, key); },
        {this,
         [](const UQHealthServicesModel& service) {
             PublicConfig::jumpWebView(service.h5_url, service.title);
         }},
        {.paging = {.pageSize = ServicePageSize}, .emptyText = NoResults, .header = RefreshLook::None},
        [key](const PageLoad<UQHealthServicesModel>& page) {
            UQHTTPRequest::getSearch_health_serviceByKey(key, page.size, page.number, page.success,
                                                         page.failure);
        });
}

void UQSearchResultsVC::showRecoveryPlans()
{
    setCurrentTitle("搜索结果");
    analyticsName = "住院计划搜索";
    list->rowHeight = PlainRowHeight;
    list->setBackgroundColor(listBackground());
    const QString key = search.searchKey;
    showList<UQRecoveredPlanMainCategoryModel, EntryRow>(
        [key](EntryRow& row, const UQRecoveredPlanMainCategoryModel& plan) { row.show(plan.name, key); },
        {this,
         [](const UQRecoveredPlanMainCategoryModel& plan) {
             routes::push(routes::PlanStart{.planID = plan.Id});
             UQRecoveredPlanRequest::updateSearchCount(plan.Id, {}, {});
         }},
        {.paging = {.pageSize = PlanPageSize}, .emptyText = NothingFound},
        [this, key](const PageLoad<UQRecoveredPlanMainCategoryModel>& page) {
            const auto answered = [this, page](const UQRecoveredPlanSearchPage& found) {
                showPlanCount(found.totalCount);
                page.success(found.results);
            };
            UQRecoveredPlanRequest::getSearchResultKeywords(key, page.size, page.number, {this, answered},
                                                            page.failure);
        });
}

void UQSearchResultsVC::showExaminations()
{
    setCurrentTitle("搜索结果");
    analyticsName = "检查项目搜索结果";
    list->rowHeight = PlainRowHeight;
    list->setBackgroundColor(listBackground());
    const QString key = search.searchKey;
    showList<UQExamineProjectModel, EntryRow>(
        [key](EntryRow& row, const UQExamineProjectModel& item) { row.show(item.name, key); },
        {this,
         [](const UQExamineProjectModel& item) {
             if (!item.h5url.isEmpty())
                 PublicConfig::jumpWebView(item.h5url, item.name);
             UQMLRequest::updateProjectSearchCountWithID(item.ID, {}, {});
         }},
        {.paging = {.pageSize = PlanPageSize},
         .emptyText = NothingFound,
         .header = RefreshLook::ShortRing,
         .footer = FetchMoreLook::Arrow},
        [key](const PageLoad<UQExamineProjectModel>& page) {
            UQMLRequest::getSearchResultWithKeyword(key, page.size, page.number, page.success, page.failure);
        });
}

void UQSearchResultsVC::showHospitalGuides()
{
    setCurrentTitle("搜索结果");
    list->rowHeight = MedicalHospitalCell::Height;
    list->showsSeparators = true;
    list->separatorInset = {};
    const QString key = search.searchKey;
    // A failed search only takes the spinners away; the rows stay as they were.
    showList<MedicalGuideHospitalCommModel, MedicalHospitalCell>(
        &MedicalHospitalCell::setData,
        {this,
         [](const MedicalGuideHospitalCommModel& hospital) {
             routes::push(routes::HospitalGuide{.stationId = hospital.station_id});
         }},
        {.paging = {.pageSize = GuidePageSize, .end = ListEnd::EmptyPage},
         .emptyText = "没有搜到内容哦",
         .showsFailedView = false,
         .toast = FailureToast::Never,
         .header = RefreshLook::ShortRing,
         .footer = FetchMoreLook::Arrow},
        [this, key](const PageLoad<MedicalGuideHospitalCommModel>& page) {
            MedicalGuideRequest::searchJiuyiHosWord(key, search.city, page.number, page.size, page.success,
                                                    page.failure);
        });
}

void UQSearchResultsVC::showPlanCount(int total)
{
    if (total <= 0)
        return list->removeHeaderView();
    auto* header = new View({0, 0, list->frame().width(), CountHeaderHeight});
    header->setBackgroundColor(listBackground());
    const QString text = QString("康复计划(%1条结果)").arg(total);
    auto* label = header->add<Label>({10, 0, 180, CountHeaderHeight}, text,
                                     TextStyle{.size = Theme::BodySize, .color = Theme::HintText});
    const qsizetype bracket = text.indexOf('(');
    label->emphasize(bracket, text.size() - bracket, {.color = Theme::Blue});
    list->setHeaderView(header);
}

namespace {

std::optional<Visit> countedVisit(routes::HealthSearch::Kind kind)
{
    using Kind = routes::HealthSearch::Kind;
    if (kind == Kind::News)
        return Visit{StatisticsArea::News, "6"};
    if (kind == Kind::Questions)
        return Visit{StatisticsArea::Questions, "22"};
    return std::nullopt;
}

} // namespace

void UQSearchResultsVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    if (const auto visit = countedVisit(search.kind))
        PublicStatistics::beginLogPageView(visit->area, visit->page);
}

void UQSearchResultsVC::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    if (const auto visit = countedVisit(search.kind))
        PublicStatistics::endLogPageView(visit->area, visit->page);
}
