#include "platform/controls/DatePicker.h"

namespace {

constexpr int FirstYear = 1900;
constexpr int LastYear = 2100;

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

QString dayTitle(QDate date)
{
    if (date == Clock::today())
        return "今天";
    return date.toString("M月d日 周") + QString("一二三四五六日").at(date.dayOfWeek() - 1);
}

} // namespace

DatePicker::DatePicker(const Frame& frame, Mode mode) : View(frame)
{
    setBackgroundColor(Qt::white);
    if (mode == Mode::Date) {
        year = addWheel(0, 0.38, "年");
        month = addWheel(0.38, 0.66, "月");
        day = addWheel(0.66, 1, "日");
        month->setRows(12, [](int row) { return QString("%1月").arg(row + 1); });
    } else {
        const qreal start = mode == Mode::Time ? 0 : 0.5;
        if (mode == Mode::DateAndTime)
            day = addWheel(0, start, "日期");
        hour = addWheel(start, (start + 1) / 2, "时");
        minute = addWheel((start + 1) / 2, 1, "分");
        hour->setRows(24, [](int row) { return twoDigits(row) + "时"; });
        minute->setRows(60, [](int row) { return twoDigits(row) + "分"; });
    }
    setDate(value);
}

PickerWheel* DatePicker::addWheel(qreal from, qreal to, const QString& name)
{
    const qreal width = frame().width();
    auto* wheel = add<PickerWheel>({from * width, 0, (to - from) * width, frame().height()});
    wheel->setAccessibleName(name);
    wheel->onChange = {this, &DatePicker::wheelRested};
    return wheel;
}

QDateTime DatePicker::limited(const QDateTime& date) const
{
    if (earliest.isValid() && date < earliest)
        return earliest;
    return latest.isValid() && date > latest ? latest : date;
}

QDateTime DatePicker::date() const
{
    QDate date = value.date();
    if (year) {
        const QDate first(firstDay.year() + year->selectedRow(), month->selectedRow() + 1, 1);
        date = first.addDays(std::min(day->selectedRow(), first.daysInMonth() - 1));
    } else if (day) {
        date = firstDay.addDays(day->selectedRow());
    }
    return limited({date, hour ? QTime(hour->selectedRow(), minute->selectedRow()) : value.time()});
}

void DatePicker::setDate(const QDateTime& date, bool animated)
{
    value = limited(date.isValid() ? date.toLocalTime() : Clock::now());
    fillCalendar();
    turnWheels(animated);
}

void DatePicker::setLimits(const QDateTime& minimum, const QDateTime& maximum)
{
    earliest = minimum.toLocalTime();
    latest = maximum.toLocalTime();
    setDate(value);
}

void DatePicker::fillCalendar()
{
    const QDate chosen = value.date();
    const QDate from = year ? QDate(FirstYear, 1, 1) : chosen.addYears(-5);
    const QDate to = year ? QDate(LastYear, 12, 31) : chosen.addYears(5);
    firstDay = std::min(chosen, earliest.isValid() ? std::max(earliest.date(), from) : from);
    const QDate lastDay = std::max(chosen, latest.isValid() ? std::min(latest.date(), to) : to);
    if (year)
        year->setRows(lastDay.year() - firstDay.year() + 1,
                      [this](int row) { return QString("%1年").arg(firstDay.year() + row); });
    else if (day)
        day->setRows(int(firstDay.daysTo(lastDay)) + 1,
                     [this](int row) { return dayTitle(firstDay.addDays(row)); });
}

void DatePicker::fillDays()
{
    if (const int days = value.date().daysInMonth(); std::exchange(daysShown, days) != days)
        day->setRows(days, [](int row) { return QString("%1日").arg(row + 1); });
}

void DatePicker::turnWheels(bool animated)
{
    const QDate date = value.date();
    if (year) {
        fillDays();
        year->selectRow(date.year() - firstDay.year(), animated);
        month->selectRow(date.month() - 1, animated);
    }
    if (day)
        day->selectRow(year ? date.day() - 1 : int(firstDay.daysTo(date)), animated);
    if (hour) {
        hour->selectRow(value.time().hour(), animated);
        minute->selectRow(value.time().minute(), animated);
    }
}

void DatePicker::wheelRested()
{
    value = date();
    turnWheels(true);
    onChange(value);
}
