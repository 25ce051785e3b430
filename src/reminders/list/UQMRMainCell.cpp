#include "reminders/list/UQMRMainCell.h"

#include "platform/clients/Analytics.h"
#include "reminders/MedicationLook.h"
#include "ui/Theme.h"

namespace {

constexpr qreal TickSize = 26;
constexpr QSizeF SignSize{50, 25};

} // namespace

UQMRMainCell::UQMRMainCell(const Frame& frame, const QColor& textColor, Callback<int> signedFromCell)
    : View(frame)
{
    setBackgroundColor(Qt::white);
    const qreal middle = frame.height() / 2;
    textLabel = add<Label>({Screen::SideMargin, 0, frame.width() - 90, frame.height()}, QString(),
                           TextStyle{.color = textColor});
    signedLabel = add<ImageView>({frame.width() - 53, middle - TickSize / 2, TickSize, TickSize},
                                 MedicationLook::tick());
    signedLabel->setAccessibleName("已打卡");

    signButton = add<Button>(
        {{frame.width() - Screen::SideMargin - SignSize.width(), middle - SignSize.height() / 2}, SignSize},
        QString(), TextStyle{.size = Theme::FootnoteSize, .color = Qt::white});
    signButton->filled(Theme::Blue, 5)->setBackgroundColor(Theme::GreyFill, Button::Disabled);
    signButton->setOnTap({this, [this, signedFromCell] {
                              signedFromCell(doseId);
                              Analytics::event("medicationremind_card_clickrate", "用药提醒打卡点击数");
                          }});
}

void UQMRMainCell::fillCellWithValue(const UQMedicinalPunchModel& dose, QDate day)
{
    using enum UQMedicinalPunchModel::State;
    const auto state = dose.state(day, Clock::now());
    doseId = dose.ID;
    textLabel->setText(doseTitle(dose.timing, dose.frequencyDay));
    signedLabel->setVisible(state == Punched);
    signButton->setVisible(state != Punched);
    signButton->setEnabled(state == Due);
    signButton->setTitle(state == Missed ? "未打卡" : "打卡");
}
