#include "reminders/record/UQPunchDatePickerDayCell.h"

#include "platform/pictures/Pictures.h"
#include "reminders/MedicationLook.h"
#include "ui/Theme.h"

namespace {
constexpr QColor Accent{0, 147, 238};
constexpr QColor TodayBacking{0, 147, 238, 51};
} // namespace

UQPunchDatePickerDayCell::UQPunchDatePickerDayCell(const Frame& frame, QDate day, bool isSelected,
                                                   bool isMarked)
    : View(frame), day(day), isSelected(isSelected), isMarked(isMarked)
{
    setAccessibleName(day.toString("M月d日") + (isMarked ? "，有未打卡" : ""));
}

QColor UQPunchDatePickerDayCell::numberColor() const
{
    if (isSelected)
        return Qt::white;
    if (day == Clock::today())
        return Accent;
    if (day.dayOfWeek() < Qt::Saturday)
        return Theme::Text;
    return day < Clock::today() ? Theme::HintText : QColor(51, 37, 36);
}

void UQPunchDatePickerDayCell::draw(QPainter& painter)
{
    const QRectF circle(qRound(width() / 2.0 - 13), 0, 26, 26);
    if (isSelected || day == Clock::today())
        Art::paintShape(painter, circle, Art::circle(isSelected ? Accent : TodayBacking));
    paintText(painter, circle, QString::number(day.day()),
              {.size = Theme::HeadingSize, .color = numberColor(), .align = Qt::AlignHCenter});
    if (isMarked)
        Art::paintShape(painter, {circle.center().x() - 3, 29, 6, 6}, Art::circle(MedicationLook::Orange));
}
