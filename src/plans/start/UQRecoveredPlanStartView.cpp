#include "plans/start/UQRecoveredPlanStartView.h"

#include "plans/views/PlanLook.h"
#include "platform/controls/ImageView.h"

namespace {

constexpr qreal PanelHeight = 150;
constexpr qreal DateRowHeight = 50;
constexpr QSizeF PictureSize{135, 128};
constexpr QSizeF DateButtonSize{100, 30};
constexpr QColor PanelColor{0xb2, 0xec, 0xfb};

} // namespace

UQRecoveredPlanStartView::UQRecoveredPlanStartView(const Frame& frame)
    : View(frame),
      topView(add<View>({0, 0, Screen::Width, PanelHeight})),
      planNameLabel(nullptr),
      dateView(add<View>({0, PanelHeight, Screen::Width, DateRowHeight})),
      dateButton(nullptr)
{
    setBackgroundColor(PlanLook::PageBackground);
    topView->setBackgroundColor(PanelColor);
    auto* picture = topView->add<ImageView>(
        {Screen::Width - 10 - PictureSize.width(), 10, PictureSize.width(), PictureSize.height()},
        Picture("icon_rp_start_detail"));
    picture->setContentMode(ContentMode::Fit);
    planNameLabel = topView->add<Label>({15, 0, picture->left() - 15 - 15, PanelHeight}, "",
                                        TextStyle{.size = Theme::TitleSize, .lines = 0, .lineSpacing = 3});

    dateView->setBackgroundColor(Qt::white);
    dateView->add<Label>({10, 0, 200, DateRowHeight}, "请设置您的入院日期",
                         TextStyle{.size = Theme::BodySize});
    dateButton = dateView->add<Button>({Screen::Width - 10 - DateButtonSize.width(),
                                        (DateRowHeight - DateButtonSize.height()) / 2, DateButtonSize.width(),
                                        DateButtonSize.height()},
                                       "", TextStyle{.size = Theme::BodySize, .color = Theme::Blue});
    dateButton->setBackgroundPicture("rp_date_back");
    dateButton->setBackgroundPicture("rp_date_back_disabled", Button::Disabled);
    dateButton->setTitleColor(Theme::HintText, Button::Disabled);
    dateButton->setAccessibleName("入院日期");
    dateButton->setOnTap({this, [this] { recoveredPlanStartViewWillChangeStartDate(); }});
}

void UQRecoveredPlanStartView::fillViewWithData(const UQRecoveredPlanModel& plan)
{
    planNameLabel->setText(plan.name);
    dateButton->setTitle(plan.createDate.toString("yyyy/MM/dd"));
    dateButton->setEnabled(!plan.isCurPlan);
}
