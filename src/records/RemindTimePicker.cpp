#include "records/RemindTimePicker.h"

namespace {

QDateTime wholeMinute(const QDateTime& time)
{
    return time.addMSecs(-(time.time().msecsSinceStartOfDay() % 60'000));
}

} // namespace

RemindTimePicker::RemindTimePicker(const Frame& frame) : DatePicker(frame, Mode::DateAndTime)
{
    followClock();
}

void RemindTimePicker::showTime(const QDateTime& time)
{
    followClock();
    setDate(time);
}

QDateTime RemindTimePicker::pickedTime()
{
    followClock();
    return wholeMinute(date());
}

void RemindTimePicker::followClock()
{
    const QDateTime nextMinute = wholeMinute(Clock::now()).addSecs(60);
    setLimits(nextMinute);
    minute.start(Duration(Clock::now().msecsTo(nextMinute)), {this, &RemindTimePicker::followClock});
}
