#include "reminders/notifications/DoseSchedule.h"

#include "Common/time/DateFormat.h"

#include <QMap>
#include <QSet>

namespace {

constexpr qsizetype FireBudget = 50;
constexpr qsizetype MostFiresPerTime = 7;

/// One dose time of one plan.
struct Series {
    DoseFire first; ///< `isLast` marks the plan's latest time of the day
    int interval = 0;
    QDate lastDay; ///< invalid for no end
};

QDate dayOf(const QString& text)
{
    return dateFromString(text, MedicationDayFormat).date();
}

QList<Series> seriesOf(const UQMedicinalModel& plan)
{
    QList<Series> all;
    for (const QString& timing : plan.utiming) {
        const QDateTime start = doseMoment(dayOf(plan.nextRemindTime), timing);
        if (start.isValid())
            all.append({.first = {.moment = start,
                                  .timing = timing,
                                  .hasRing = plan.hasRing,
                                  .hasShake = plan.hasShake},
                        .interval = std::max(plan.ufrequencyday, 0),
                        .lastDay = dayOf(plan.endDate)});
    }
    if (!all.isEmpty())
        std::ranges::max_element(all, {}, [](const Series& each) {
            return each.first.moment;
        })->first.isLast = true;
    return all;
}

QList<DoseFire> expand(const Series& series, qint64 budget, const QDateTime& now)
{
    const auto moment = [&](qint64 index) { return series.first.moment.addDays(index * series.interval); };
    const auto isOver = [&](qint64 index) {
        return series.lastDay.isValid() && moment(index).date() > series.lastDay;
    };

    qint64 next = 0;
    if (series.interval > 0)
        next = std::max<qint64>(series.first.moment.daysTo(now) / series.interval, 0);
    if (moment(next) <= now)
        ++next;

    // Past doses count against the budget, but never crowd out the next one.
    QList<DoseFire> fires;
    for (qint64 index = next; index < std::max(budget, next + 1) && !isOver(index); ++index) {
        DoseFire fire = series.first;
        fire.moment = moment(index);
        fire.isLast = series.first.isLast && isOver(index + 1);
        if (fire.moment > now)
            fires << fire;
    }
    return fires;
}

} // namespace

QList<DoseFire> comingDoses(const QList<UQMedicinalModel>& plans, const QDateTime& now)
{
    QList<Series> all;
    for (const UQMedicinalModel& plan : plans)
        all += seriesOf(plan);
    QSet<QDateTime> starts;
    for (const Series& series : all)
        starts << series.first.moment;

    QMap<QDateTime, DoseFire> fires;
    for (const Series& series : all) {
        for (DoseFire fire : expand(series, std::min(FireBudget / starts.size(), MostFiresPerTime), now)) {
            const DoseFire earlier = fires.value(fire.moment);
            fire.isLast |= earlier.isLast;
            fire.hasRing |= earlier.hasRing;
            fire.hasShake |= earlier.hasShake;
            fires[fire.moment] = fire;
        }
    }
    return fires.values();
}
