#include "plans/search/UQRecoveredPlanSearchResultVC.h"

#include "models/Records.h"
#include "plans/UQRecoveredPlanRequest.h"

namespace {

constexpr qreal RowHeight = 50;
constexpr int PageSize = 15;

class ResultCell : public View {
public:
    explicit ResultCell(const Frame& frame)
        : View(frame),
          name(add<Label>({15, 0, frame.width() - 30, RowHeight}, "",
                          TextStyle{.size = Theme::LeadSize, .lines = 2}))
    {
        setBackgroundColor(Qt::white);
    }

    void show(const UQRecoveredPlanMainCategoryModel& plan) { name->setText(plan.name); }

private:
    Label* name;
};

} // namespace

void UQRecoveredPlanSearchResultVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle(searchKey);
    auto* list = add<ListView>(Screen::BelowNavBar);
    list->rowHeight = RowHeight;
    list->highlightColor = Theme::Disabled;
    list->bind<ResultCell>(plans.items(), &ResultCell::show, {this, &UQRecoveredPlanSearchResultVC::open});
    plans.attach(
        list, {.paging = {.pageSize = PageSize, .end = ListEnd::Total}, .emptyText = "没有找到相关计划"},
        [this](const PageLoad<UQRecoveredPlanMainCategoryModel>& page) {
            const auto answered = [page](const QJsonValue& reply) {
                page.successWithTotal(recordsFrom<UQRecoveredPlanMainCategoryModel>(reply["results"]),
                                      reply["totalCount"].toInt());
            };
            UQRecoveredPlanRequest::getSearchResultKeywords(searchKey, page.size, page.number,
                                                            {this, answered}, page.failure);
        });
    plans.refresh();
}

void UQRecoveredPlanSearchResultVC::open(const UQRecoveredPlanMainCategoryModel& plan)
{
    UQRecoveredPlanRequest::updateSearchCount(plan.Id, {}, {});
    routes::push(routes::PlanStart{.planID = plan.Id}, navigationController());
}
