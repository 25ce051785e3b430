#include "plans/home/UQRecoveredPlanMainVC.h"

#include "api/RecoveryPlanCalls.h"
#include "models/Records.h"
#include "platform/controls/ImageView.h"
#include "routes/InfoRoutes.h"
#include "routes/PlansRoutes.h"
#include "services/LoginGate.h"
#include "ui/search/UQSearchBtn.h"

namespace {

constexpr qreal ListsTop = 134;
constexpr qreal DepartmentWidth = 120;
constexpr qreal RowHeight = 45;
constexpr Duration PlansDelay = 200ms;
constexpr QColor DepartmentColor{0xf0, 0xef, 0xf4};

class DepartmentCell : public View {
public:
    explicit DepartmentCell(const Frame& frame)
        : View(frame),
          marker(add<ImageView>({5, 18, 6, 8}, Picture("sanj"))),
          name(add<Label>({}, "", TextStyle{.size = Theme::BodySize}))
    {
        add<Hairline>({0, RowHeight - Hairline::Thickness, DepartmentWidth, Hairline::Thickness});
    }

    void show(const UQRecoveredPlanMainCategoryModel& department, bool isSelected)
    {
        setBackgroundColor(isSelected ? Qt::white : Theme::GroupedBackground);
        marker->setVisible(isSelected);
        name->setText(department.name);
        name->setTextColor(isSelected ? Theme::Blue : Theme::Text);
        const qreal left = isSelected ? 30 : 15;
        name->setFrame({left, 0, DepartmentWidth - left - 15, RowHeight});
    }

private:
    ImageView* marker;
    Label* name;
};

class PlanCell : public View {
public:
    explicit PlanCell(const Frame& frame)
        : View(frame),
          name(add<Label>({30, 0, Screen::Width - DepartmentWidth - 40, RowHeight}, "",
                          TextStyle{.size = Theme::BodySize, .lines = 2}))
    {
        setBackgroundColor(Qt::white);
    }

    void show(const UQRecoveredPlanMainCategoryModel& plan) { name->setText(plan.name); }

private:
    Label* name;
};

} // namespace

void UQRecoveredPlanMainVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "选择住院计划";
    backView = add<View>(Screen::BelowNavBar);
    setCurrentTitle("添加计划");
    uqBgView()->setBackgroundColor(Theme::GroupedBackground);

    auto* search = add<UQSearchBtn>({10, 74, Screen::Width - 20, 30});
    search->setSearchType(UQSearchBtn::Type::LightGrey);
    search->setSearchTitle("搜索计划关键词,如肺炎");
    search->filled(Qt::white, 4)->outlined(Theme::LightLine, 4);
    search->setOnTap({this, &UQRecoveredPlanMainVC::openSearch});

    setRightBy("历史计划",
               {this, [this] {
                    PublicConfig::authenticateRun(
                        {this, [this] { routes::push(routes::PlanHistory{}, navigationController()); }});
                }});
    add<Label>({10, 110, 160, 20},
               "按科室找计划:", TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText});

    const qreal listHeight = Screen::Height - ListsTop;
    parentTable = add<ListView>({0, ListsTop, DepartmentWidth, listHeight});
    parentTable->setBackgroundColor(DepartmentColor);
    parentTable->showsSeparators = false;
    parentTable->showsScrollIndicator = false;
    parentTable->rowHeight = RowHeight;
    parentTable->rowCount = [this](int) { return int(dataSource.size()); };
    parentTable->rowFor = [this](RowIndex index) {
        auto* cell = parentTable->reuse<DepartmentCell>();
        cell->show(dataSource[index.row], index.row == selectParentRow);
        return cell;
    };
    parentTable->onSelect = {this, [this](RowIndex index) { chooseDepartment(index.row); }};

    childTable = add<ListView>({DepartmentWidth, ListsTop, Screen::Width - DepartmentWidth, listHeight});
    childTable->setBackgroundColor(Qt::white);
    childTable->showsSeparators = false;
    childTable->rowHeight = RowHeight;
    childTable->rowCount = [this](int) {
        return selectParentRow < dataSource.size() ? int(dataSource[selectParentRow].dataSource.size()) : 0;
    };
    childTable->rowFor = [this](RowIndex index) {
        auto* cell = childTable->reuse<PlanCell>();
        cell->show(dataSource[selectParentRow].dataSource[index.row]);
        return cell;
    };
    childTable->highlightColor = Theme::Disabled;
    childTable->onSelect = {this, [this](RowIndex index) { choosePlan(index.row); }};
    parentTable->hide();
    childTable->hide();

    requestDepartments();
}

void UQRecoveredPlanMainVC::goBack()
{
    if (Page* search = std::exchange(searchVC, nullptr))
        search->goBack();
    else
        close();
}

void UQRecoveredPlanMainVC::reLoadView()
{
    requestDepartments();
}

void UQRecoveredPlanMainVC::requestDepartments()
{
    const QObject* request = departments.renew();
    UQRecoveredPlanRequest::getAllDepartmentSuccess(
        {request, [this](const QList<UQRecoveredPlanMainCategoryModel>& list) { departmentsArrived(list); }},
        {request, [this](const RequestError& error) { loadFilaseView(error, backView); }});
}

void UQRecoveredPlanMainVC::departmentsArrived(const QList<UQRecoveredPlanMainCategoryModel>& list)
{
    clearFilaseView();
    dataSource = list;
    parentTable->show();
    childTable->show();
    parentTable->reloadData();
    Clock::after(PlansDelay, {this, [this] {
                                  childTable->reloadData();
                                  requestPlans();
                              }});
}

void UQRecoveredPlanMainVC::requestPlans()
{
    if (selectParentRow < 0 || selectParentRow >= dataSource.size())
        return;
    showLoadingView("努力加载中...");
    const int asked = selectParentRow;
    const QObject* request = plans.renew();
    UQRecoveredPlanRequest::getPlanByDepartmentid(
        dataSource[asked].Id,
        {request,
         [this, asked](const QList<UQRecoveredPlanMainCategoryModel>& list) {
             removeLoadingView();
             dataSource[asked].hasRequestSuccess = true;
             dataSource[asked].dataSource = list;
             childTable->reloadData();
         }},
        {request, [this](const RequestError&) { removeLoadingView(); }});
}

void UQRecoveredPlanMainVC::chooseDepartment(int row)
{
    selectParentRow = row;
    parentTable->reloadData();
    childTable->scrollToTop(false);
    childTable->reloadData();
    if (!dataSource[row].hasRequestSuccess)
        requestPlans();
}

void UQRecoveredPlanMainVC::choosePlan(int row)
{
    if (selectParentRow >= dataSource.size() || row >= dataSource[selectParentRow].dataSource.size())
        return;
    routes::push(routes::PlanStart{.planID = dataSource[selectParentRow].dataSource[row].Id},
                 navigationController());
}

void UQRecoveredPlanMainVC::openSearch()
{
    constexpr Duration Slide = 300ms;
    const Action cancelBtnClick{this, [this] { searchVC = nullptr; }};
    using Kind = routes::HealthSearch::Kind;
    searchVC = embed(routes::make(routes::HealthSearch{Kind::RecoveryPlans, {}, cancelBtnClick}),
                     {0, Screen::NavBarHeight, Screen::Width, Screen::Height});
    searchVC->animateFrame(bounds(), Slide);
}
