#include "plans/views/UQRPPlanDetailHeaderCell.h"

#include "plans/views/PlanLook.h"

namespace {

constexpr qreal TitleBarHeight = 33;
constexpr qreal StripWidth = 30;
constexpr qreal StripMargin = 18;
constexpr qreal TitleInset = 10;
/// The day count sits a little right of the middle, so that "入院第" and "天" balance it.
constexpr QPointF DaysOffset{8, 35};
constexpr qreal WordGap = 5;
constexpr qreal BeforeWidth = 60;
constexpr qreal AfterWidth = 20;
constexpr qreal CompleteHeight = 20;
constexpr qreal CompleteBottom = 40;

} // namespace

UQRPPlanDetailHeaderCell::UQRPPlanDetailHeaderCell(const Frame& frame)
    : View(frame),
      titleBar(add<View>({})),
      titleLabel(titleBar->add<Label>(
          {}, "", TextStyle{.size = Theme::LeadSize, .color = Qt::white, .align = Qt::AlignCenter})),
      daysLabel(add<Label>(
          {}, "",
          TextStyle{
              .size = Theme::DisplaySize, .color = Theme::Blue, .bold = true, .align = Qt::AlignCenter})),
      ring(add<View>({})),
      before(add<Label>({}, "入院第", TextStyle{.size = Theme::BodySize, .align = Qt::AlignRight})),
      after(add<Label>({}, "天", TextStyle{.size = Theme::BodySize, .minimumSize = 10})),
      completeLabel(add<Label>({}, "", TextStyle{.size = Theme::BodySize, .align = Qt::AlignCenter})),
      backTodayButton(add<Button>({}, "回\n到\n今\n天",
                                  TextStyle{.size = Theme::CaptionSize, .color = Qt::white, .lines = 0}))
{
    setBackgroundColor(Qt::white);
    setCornerRadius(4);
    titleBar->setBackgroundColor(Theme::Blue);
    ring->setBorder(Theme::Blue, 0.5);
    ring->setCornerRadius(5);
    backTodayButton->setBackgroundPicture("rp_back_today");
    backTodayButton->setAccessibleName("回到今天");
    backTodayButton->setOnTap({this, [this] { didBackToToday(); }});
    layoutSubviews();
}

void UQRPPlanDetailHeaderCell::fillCellWithData(const UQRecoveredPlanDailyPlanModel* day, int index,
                                                const QString& name)
{
    titleLabel->setText(name);
    daysLabel->setText(QString::number(index + 1));
    completeLabel->setVisible(day);
    if (day) {
        const auto done = std::ranges::count_if(day->taskItems, &UQRecoveredPlanItemModel::isFinish);
        completeLabel->setPieces({{"今日完成度（"},
                                  {QString::number(done), {.color = PlanLook::Count}},
                                  {QString("/%1）").arg(day->taskItems.size())}});
    }
    layoutSubviews();
}

void UQRPPlanDetailHeaderCell::setHiddenBackToday(bool hidden)
{
    backTodayButton->setVisible(!hidden);
}

void UQRPPlanDetailHeaderCell::layoutSubviews()
{
    const qreal width = bounds().width();
    const qreal height = bounds().height();
    titleBar->setFrame({0, 0, width, TitleBarHeight});
    titleLabel->setFrame({TitleInset, 0, width - 2 * TitleInset, TitleBarHeight});
    const QSizeF days = daysLabel->sizeThatFits();
    daysLabel->setSize(days);
    daysLabel->setCenter({width / 2 + DaysOffset.x(), TitleBarHeight + DaysOffset.y()});
    ring->setFrame(daysLabel->frame().adjusted(-3, -2, 3, 2));
    before->setFrame(
        {daysLabel->left() - WordGap - BeforeWidth, daysLabel->top(), BeforeWidth, days.height()});
    after->setFrame({daysLabel->right() + WordGap, daysLabel->top(), AfterWidth, days.height()});
    completeLabel->setFrame({TitleInset, height - CompleteBottom, width - 2 * TitleInset, CompleteHeight});
    backTodayButton->setFrame({width - StripWidth, TitleBarHeight + StripMargin, StripWidth,
                               height - TitleBarHeight - 2 * StripMargin});
}
