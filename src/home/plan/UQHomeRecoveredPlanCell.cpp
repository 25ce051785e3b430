#include "home/plan/UQHomeRecoveredPlanCell.h"

#include "api/RecoveryPlanCalls.h"
#include "home/plan/UQHomeRecoveredPlanItemView.h"
#include "platform/clients/Analytics.h"
#include "routes/PlansRoutes.h"
#include "ui/Theme.h"
#include "ui/cards/CardLook.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qsizetype RowsShown = 2;
constexpr qreal TitleHeight = 36;
constexpr qreal RowHeight = UQHomeRecoveredPlanItemView::Height;
constexpr qreal RowPitch = RowHeight + 2;
constexpr Duration SlideDuration = 500ms;

void openPlan()
{
    routes::push(routes::RunningPlan{});
}

void slide(View* view, qreal top, Action done = {})
{
    view->animateFrame({{view->left(), top}, view->frame().size()}, SlideDuration, std::move(done));
}

} // namespace

UQHomeRecoveredPlanCell::UQHomeRecoveredPlanCell(const Frame& frame)
    : View(frame),
      complateLabel(add<Label>({10, 8, 200, 20}, "",
                               TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText})),
      planView(add<View>({0, TitleHeight, Screen::Width, 0}))
{
    setBackgroundColor(Theme::GroupedBackground);
    const auto more = [] {
        Analytics::event("syjrzyjhckgddj", "首页“今日住院计划”查看更多点击量");
        openPlan();
    };
    auto* moreButton = CardLook::addMoreButton(this, {this, more});
    moreButton->setHeight(TitleHeight);
    moreButton->setAccessibleName("更多住院计划");
    upldateByModelData({});
}

qreal UQHomeRecoveredPlanCell::cardHeight() const
{
    if (!plan.exists())
        return 0;
    return TitleHeight + RowHeight + (plan.tasks.size() >= RowsShown ? RowPitch : 0);
}

void UQHomeRecoveredPlanCell::upldateByModelData(const TodayPlan& todayPlan)
{
    plan = todayPlan;
    completing = false;
    planView->removeAllSubviews();
    planItemViewArray.clear();
    setSize({Screen::Width, cardHeight()});
    if (!plan.exists())
        return;

    planView->setHeight(cardHeight() - TitleHeight);
    layoutComplateLabel();
    if (plan.tasks.isEmpty())
        addAllDoneLine(0);
    for (qsizetype index = 0; index < std::min(plan.tasks.size(), RowsShown); ++index)
        addRow(index);
}

void UQHomeRecoveredPlanCell::layoutComplateLabel()
{
    if (plan.tasks.isEmpty())
        return complateLabel->setText("今日住院计划");
    complateLabel->setPieces(
        {{"今日住院计划 "}, {QString("(未完成%1)").arg(plan.tasks.size()), {.color = Theme::HintText}}});
}

UQHomeRecoveredPlanItemView* UQHomeRecoveredPlanCell::addRow(qsizetype index)
{
    auto* row =
        planView->add<TaskRow>({5, RowPitch * index, Screen::Width - 10, RowHeight}, plan.tasks[index]);
    row->onComplete = {this, [this, row] { complete(row); }};
    planItemViewArray.append(row);
    return row;
}

View* UQHomeRecoveredPlanCell::addAllDoneLine(qreal top)
{
    const QString text = "今日计划已全部完成";
    const QString linkText = "查看计划";
    const qreal width = textWidth(text, Theme::BodySize);
    const qreal linkWidth = textWidth(linkText, Theme::BodySize) + 10;
    const qreal x = (Screen::Width - 28 - width - linkWidth) / 2;

    View* line = CardLook::addWhiteArea(planView, {0, top, Screen::Width, RowHeight});
    line->add<ImageView>({x, 26, 18, 18}, Picture::glyph(0xE624, 18, TaskRow::DoneColor));
    auto* label = line->add<Label>({x + 28, 25, width + 1, 20}, text,
                                   TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText});
    line->add<Button>({label->right() + 4, 20, linkWidth, 30}, linkText,
                      TextStyle{.size = Theme::BodySize, .color = Theme::Blue})
        ->setOnTap({this, openPlan});
    return line;
}

void UQHomeRecoveredPlanCell::complete(TaskRow* row)
{
    if (completing)
        return;
    completing = true;
    Analytics::event("syjrzyjhqwcdj", "首页“今日住院计划”去完成点击量");

    // A refill takes the row away, and with it whatever was still to follow.
    const auto answered = [this, row] {
        if (planItemViewArray.contains(row))
            row->playCompletion({row, [this, row] { didComplate(row); }});
    };
    const auto failed = [this, row](const RequestError& error) {
        if (planItemViewArray.contains(row))
            completionFailed(error);
    };
    const auto& task = plan.tasks[planItemViewArray.indexOf(row)];
    UQRecoveredPlanRequest::markTaskFinishedWithUplanID(QString::number(plan.uplanid), task.Id,
                                                        QString::number(task.dayorder), {row, answered},
                                                        {row, failed});
}

void UQHomeRecoveredPlanCell::completionFailed(const RequestError& error)
{
    completing = false;
    showError(error.message());
}

void UQHomeRecoveredPlanCell::didComplate(TaskRow* row)
{
    const qsizetype index = planItemViewArray.indexOf(row);
    if (index < 0)
        return;
    if (plan.tasks.size() > RowsShown)
        return moveUpOver(row);

    plan.tasks.removeAt(index);
    if (plan.tasks.isEmpty()) {
        layoutComplateLabel();
        View* line = addAllDoneLine(RowHeight);
        slide(line, 0, {line, [this] { upldateByModelData(plan); }});
    } else {
        upldateByModelData(plan);
        reFresh();
    }
}

void UQHomeRecoveredPlanCell::moveUpOver(TaskRow* row)
{
    const qsizetype index = planItemViewArray.indexOf(row);
    addRow(RowsShown);
    // The second row leaves behind the first, the first over the card's top edge.
    planItemViewArray.first()->raise();
    for (TaskRow* follower : planItemViewArray.sliced(index + 1))
        slide(follower, follower->top() - RowPitch);

    const auto arrived = [this, row, index] {
        if (!planItemViewArray.contains(row))
            return;
        plan.tasks.removeAt(index);
        upldateByModelData(plan);
    };
    slide(row, row->top() - RowPitch, {row, arrived});
}
