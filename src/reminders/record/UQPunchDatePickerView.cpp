#include "reminders/record/UQPunchDatePickerView.h"

#include "platform/controls/Label.h"
#include "reminders/record/UQPunchDatePickerDayCell.h"
#include "ui/Theme.h"

namespace {

constexpr int DaysInWeek = 7;
constexpr qreal Inset = 8;
constexpr qreal ColumnWidth = (Screen::Width - 2 * Inset) / DaysInWeek;
constexpr qreal HeaderHeight = 40;
constexpr qreal WeekHeight = 44;

class UQPunchDatePickerDaysOfWeekView : public View {
public:
    explicit UQPunchDatePickerDaysOfWeekView(const Frame& frame) : View(frame)
    {
        qreal x = Inset;
        for (const QChar name : QString("日一二三四五六"))
            x = add<Label>({x, 0, ColumnWidth, HeaderHeight}, name,
                           TextStyle{.size = Theme::TinySize,
                                     .color = QColor(142, 144, 145),
                                     .align = Qt::AlignHCenter})
                    ->right();
    }
};

} // namespace

void UQPunchDatePickerView::showMonth(QDate month, std::optional<QDate> selected,
                                      const std::function<bool(QDate)>& isMarked)
{
    removeAllSubviews();
    add<UQPunchDatePickerDaysOfWeekView>({0, 0, Screen::Width, HeaderHeight});

    const QDate first(month.year(), month.month(), 1);
    qreal bottom = HeaderHeight;
    for (int index = 0; index < first.daysInMonth(); ++index) {
        const QDate day = first.addDays(index);
        const int place = first.dayOfWeek() % DaysInWeek + index;
        const Frame frame{Inset + place % DaysInWeek * ColumnWidth,
                          HeaderHeight + place / DaysInWeek * WeekHeight, ColumnWidth, WeekHeight};
        add<UQPunchDatePickerDayCell>(frame, day, day == selected, isMarked(day))
            ->setOnTap({this, [this, day] { didSelectDate(day); }});
        bottom = frame.bottom();
    }
    setHeight(bottom);
}
