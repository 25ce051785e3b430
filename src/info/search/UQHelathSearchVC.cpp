#include "info/search/UQHelathSearchVC.h"

#include "api/SearchWordCalls.h"
#include "info/search/UQHealthSearchHotView.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextField.h"
#include "platform/scroll/ListView.h"
#include "routes/BookingRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/PlansRoutes.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"
#include "ui/search/ZVSearchBar.h"

namespace {

using Kind = routes::HealthSearch::Kind;

class SuggestionRow : public View {
public:
    using View::View;

    void showWord(const QString& word) { label->setText(word); }

private:
    Label* const label = add<Label>({15, 0, Screen::Width - 50, 44}, "", TextStyle{.size = Theme::BodySize});
};

/// The area and the page under which the statistics count a visit, for the kinds that they count.
std::optional<std::pair<QString, QString>> countedVisit(Kind kind)
{
    if (kind == Kind::News)
        return {{StatisticsArea::News, "13"}};
    if (kind == Kind::Questions)
        return {{StatisticsArea::Questions, "21"}};
    return std::nullopt;
}

} // namespace

UQHelathSearchVC::UQHelathSearchVC(const routes::HealthSearch& route)
    : search(route), area(SearchArea::of(route.healthSearchType))
{
}

void UQHelathSearchVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    leftButton->hide();
    Button* cancel = setRightBy("取消", {this, &UQHelathSearchVC::goBack});
    cancel->setFrame({Screen::Width - 64, 22, 64, 42});
    cancel->setTextStyle({.size = Theme::HeadingSize, .color = Theme::HintText});
    layoutSearBar();

    const bool overTabs = routes::mainNav() && routes::mainNav()->count() == 1;
    const Frame body = Screen::BelowNavBar.adjusted(0, 0, 0, overTabs ? -Screen::TabBarHeight : 0);
    healthHotView = add<UQHealthSearchHotView>(body, area.product_type);
    healthHotView->searchByText = {this, [this](const QString& word) {
                                       changeTextValue(word);
                                       searchValueChange();
                                   }};
    layoutTabView(body);
}

void UQHelathSearchVC::layoutSearBar()
{
    searchbar = add<ZVSearchBar>({16, 27, Screen::Width - 80, 32});
    searchbar->changeInputWidth = true;
    searchbar->background->hide();
    searchbar->setBackgroundColor(Theme::GroupedBackground);
    searchbar->setCornerRadius(4);
    searchbar->inputField->setWidth(searchbar->frame().width() - searchbar->inputField->left() - 4);
    searchbar->inputField->setTextStyle({.size = Theme::BodySize});
    searchbar->inputField->setPlaceholder(area.placeholder);
    searchbar->onSearch = {this, &UQHelathSearchVC::startLoadSearResult};
    searchbar->onChange = {this, &UQHelathSearchVC::searchValueChange};
    // The field can take the focus only once the opener has put the page on screen.
    Clock::after(0ms, {searchbar, &ZVSearchBar::searchBarBecomeFirstResponder});
}

void UQHelathSearchVC::layoutTabView(const Frame& body)
{
    m_tableView = add<ListView>(body);
    m_tableView->separatorInset = {};
    m_tableView->bind<SuggestionRow>(arrayData, &SuggestionRow::showWord,
                                     {this, &UQHelathSearchVC::changeTextValue});
    m_tableView->hide();
}

void UQHelathSearchVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    updateStatusBar();
    if (const auto visit = countedVisit(search.healthSearchType))
        PublicStatistics::beginLogPageView(visit->first, visit->second, searchKey);
}

void UQHelathSearchVC::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    if (const auto visit = countedVisit(search.healthSearchType))
        PublicStatistics::endLogPageView(visit->first, visit->second, searchKey);
}

void UQHelathSearchVC::goBack()
{
    auto* opener = dynamic_cast<ZVSuperViewController*>(parentPage());
    searchbar->searchBarResignFirstResponder();
    search.cancelBtnClick();
    close();
    if (opener)
        opener->updateStatusBar();
}

void UQHelathSearchVC::searchValueChange()
{
    const QString typed = searchbar->text();
    if (typed.isEmpty()) {
        m_tableView->hide();
        healthHotView->show();
        return healthHotView->reloadData();
    }

    const auto suggest = [this, typed](const QStringList& words) {
        if (typed != searchbar->text())
            return;
        arrayData = words;
        healthHotView->hide();
        m_tableView->show();
        m_tableView->reloadData();
    };
    HTTPRequest::getProductNameListBySearchKey(typed, area.product_type, {this, suggest}, {});
}

void UQHelathSearchVC::changeTextValue(const QString& text)
{
    searchbar->setInputText(text);
    searchbar->searchBarResignFirstResponder();
    startLoadSearResult(text);
}

void UQHelathSearchVC::startLoadSearResult(const QString& text)
{
    if (text.isEmpty())
        return;
    HTTPRequest::searchKeyAdd(text, area.product_type, {}, {});
    searchKey = text;

    const Kind kind = search.healthSearchType;
    if (kind == Kind::Hospitals)
        Analytics::event("yypdssqqcs", "医院频道搜索请求次数");
    if (kind == Kind::Modules)
        routes::push(routes::ModuleSearchResults{.searchKey = text});
    else if (kind == Kind::BookingHospitals)
        routes::push(routes::BookingHospitalResults{.searchKey = text});
    else if (kind == Kind::RecoveryPlans)
        routes::push(routes::PlanSearchResults{.searchKey = text});
    else if (kind == Kind::PostsAndCircles)
        routes::push(routes::CircleSearchResults{.key = text});
    else if (kind == Kind::Home || kind == Kind::SymptomsAndNews)
        routes::push(routes::CombinedSearchResults{.keyword = text, .fromHome = kind == Kind::Home});
    else
        routes::push(routes::SearchResults{.kind = kind, .searchKey = text, .city = search.city});
}
