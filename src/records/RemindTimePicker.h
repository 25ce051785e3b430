#pragma once

#include "platform/controls/DatePicker.h"

/// Wheels for a reminder's time: whole minutes that are still to come, however long they stay open.
class RemindTimePicker : public DatePicker {
public:
    explicit RemindTimePicker(const Frame& frame);

    void showTime(const QDateTime& time);
    QDateTime pickedTime();

private:
    void followClock();

    Timer minute;
};
