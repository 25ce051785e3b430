#include "plans/history/UQRecoveredPlanHistoryVC.h"

#include "api/RecoveryPlanCalls.h"
#include "plans/views/PlanLook.h"
#include "platform/controls/ImageView.h"
#include "routes/PlansRoutes.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal RowHeight = 44;

class HistoryCell : public View {
public:
    explicit HistoryCell(const Frame& frame)
        : View(frame),
          name(add<Label>({15, 0, frame.width() - 45, RowHeight}, "", TextStyle{.size = Theme::LeadSize}))
    {
        setBackgroundColor(Qt::white);
        add<ImageView>({frame.width() - 25, (RowHeight - 14) / 2, 14, 14}, Picture("arrowIcon"));
    }

    void show(const UQRecoveredPlanModel& plan) { name->setText(plan.name); }

private:
    Label* name;
};

} // namespace

void UQRecoveredPlanHistoryVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "住院计划历史";
    setCurrentTitle("历史计划");
    tableView = add<ListView>(Screen::BelowNavBar);
    tableView->setBackgroundColor(PlanLook::PageBackground);
    tableView->separatorInset = {};
    tableView->rowHeight = RowHeight;
    tableView->highlightColor = Theme::Disabled;
    tableView->bind<HistoryCell>(datas, &HistoryCell::show,
                                 {this, [this](const UQRecoveredPlanModel& plan) {
                                      routes::push(routes::PlanStart{.planID = QString::number(plan.ID)},
                                                   navigationController());
                                  }});

    showLoadingGif(this);
    UQRecoveredPlanRequest::getHistoryPlansWithCompletion({this,
                                                           [this](const QList<UQRecoveredPlanModel>& plans) {
                                                               datas += plans;
                                                               arrived();
                                                           }},
                                                          {this, [this](const RequestError& error) {
                                                               showError(error.message(), this);
                                                               arrived();
                                                           }});
}

void UQRecoveredPlanHistoryVC::arrived()
{
    hideAllHuds(this);
    tableView->reloadData();
    if (datas.isEmpty())
        prompt.show(tableView, "暂无历史");
    else
        prompt.remove();
}
