#pragma once

#include "platform/view/View.h"

#include <QDate>

/// One day of the punch calendar, with a dot when a dose of it is unpunched.
class UQPunchDatePickerDayCell : public View {
public:
    UQPunchDatePickerDayCell(const Frame& frame, QDate day, bool isSelected, bool isMarked);

    QStringList visibleTexts() const override { return {QString::number(day.day())}; }

protected:
    void draw(QPainter& painter) override;

private:
    QColor numberColor() const;

    const QDate day;
    const bool isSelected;
    const bool isMarked;
};
