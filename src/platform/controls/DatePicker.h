#pragma once

#include "platform/controls/PickerWheel.h"

/// Wheels for a day, a time of day, or both. What its wheels do not show stays as it was set.
class DatePicker : public View {
public:
    enum class Mode { Date, Time, DateAndTime };

    /// Starts at the present moment.
    DatePicker(const Frame& frame, Mode mode);

    /// Always within the limits.
    QDateTime date() const;
    void setDate(const QDateTime& date, bool animated = false);
    /// Wheels turned beyond a limit turn back to it. An invalid limit is none.
    void setLimits(const QDateTime& minimum, const QDateTime& maximum = {});

    Callback<const QDateTime&> onChange;

private:
    PickerWheel* addWheel(qreal from, qreal to, const QString& name);
    QDateTime limited(const QDateTime& date) const;
    void fillCalendar();
    void fillDays();
    void turnWheels(bool animated);
    void wheelRested();

    QDateTime value = Clock::now();
    QDateTime earliest;
    QDateTime latest;
    QDate firstDay;
    int daysShown = 0;
    PickerWheel* year = nullptr;
    PickerWheel* month = nullptr;
    PickerWheel* day = nullptr; ///< of the month, or else counted from firstDay
    PickerWheel* hour = nullptr;
    PickerWheel* minute = nullptr;
};
