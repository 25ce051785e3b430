#include "sandbox/reminders/DoseBook.h"

namespace sandbox {
namespace {

constexpr char DayFormat[] = "yyyyMMdd";
constexpr int PunchWindowSeconds = 600;

QDate dayOf(const QJsonValue& value)
{
    return QDate::fromString(value.toString(), DayFormat);
}

QTime timeOf(const QString& timing)
{
    return QTime::fromString(timing, "HH:mm");
}

QDateTime momentOf(const QJsonValue& dose)
{
    return {dayOf(dose["day"]), timeOf(dose["timing"].toString())};
}

QStringList timesOf(const QJsonObject& plan)
{
    return plan["timing"].toString().split(',');
}

bool isDoseDay(const QJsonObject& plan, QDate day)
{
    const QDate end = dayOf(plan["enddate"]);
    return (!end.isValid() || day <= end)
           && dayOf(plan["startday"]).daysTo(day) % plan["interval"].toInt() == 0;
}

QJsonArray inOrderOfTime(const QJsonArray& doses)
{
    QList<QJsonValue> list(doses.begin(), doses.end());
    std::ranges::sort(list, std::less(), momentOf);
    QJsonArray sorted;
    std::ranges::copy(list, std::back_inserter(sorted));
    return sorted;
}

} // namespace

DoseBook::DoseBook(Request& request)
    : r(request), now(r.now()), plans(r.myTable("reminders/plans")), doses(r.myTable("reminders/doses"))
{
    for (const QJsonValue plan : plans.all())
        catchUp(plan.toObject());
}

QJsonArray DoseBook::describePlans() const
{
    QJsonArray described;
    for (const QJsonValue plan : plans.all())
        described.append(describePlan(plan["id"].toString()));
    return described;
}

QJsonObject DoseBook::describePlan(const QString& id) const
{
    const QJsonObject plan = planWithId(id);
    const QJsonArray mine = doses.where("plan", id);
    const QJsonArray times = QJsonArray::fromStringList(timesOf(plan));
    const QJsonObject frequency = find(r.list("reminders/frequencies.json"), "id", plan["frequencyid"]);
    const QJsonObject drug = find(r.list("reminders/drugs.json"), "name", plan["drugname"]);
    const QDate end = dayOf(plan["enddate"]);
    const auto isPunched = [](const QJsonValue& dose) { return dose["ispunched"].toBool(); };
    const auto isMissed = [&](const QJsonValue& dose) { return !isPunched(dose) && hasClosed(dose); };

    return {{"id", id.toInt()},
            {"drugname", plan["drugname"]},
            {"drugcode", plan["drugcode"]},
            {"specfication", drug["precautions"].toString("请遵医嘱按时按量服用，如有不适请及时就医。")},
            {"enddate", plan["enddate"]},
            {"remainday", end.isValid() ? std::max<qint64>(now.date().daysTo(end) + 1, 0) : 0},
            {"hasring", plan["hasring"]},
            {"hasshake", plan["hasshake"]},
            {"frequency", merged(frequency, {{"timing", times}})},
            {"ufrequencyday", plan["interval"]},
            {"utiming", times},
            {"nextRemindTime", nextDoseDay(plan).toString(DayFormat)},
            {"punchlist", inOrderOfTime(where(mine, "day", now.toString(DayFormat)))},
            {"finishedPunch", int(std::count_if(mine.begin(), mine.end(), isPunched))},
            {"notFinishedPunch", int(std::count_if(mine.begin(), mine.end(), isMissed))}};
}

QJsonArray DoseBook::month(const QString& planId, const QString& yearAndMonth) const
{
    QMap<QString, QJsonArray> byDay;
    for (const QJsonValue dose : inOrderOfTime(doses.where("plan", planWithId(planId).value("id"))))
        if (const QString day = dose["day"].toString(); day.startsWith(yearAndMonth))
            byDay[day].append(dose);

    QJsonArray days;
    for (const auto& [day, list] : byDay.asKeyValueRange())
        days.append(QJsonObject{{"punchday", day}, {"punchlist", list}});
    return days;
}

void DoseBook::save()
{
    const QJsonObject frequency = find(r.list("reminders/frequencies.json"), "id", r["frequencyid"]);
    if (r["drugname"].isEmpty() || frequency.isEmpty())
        throw refuse("请填写药品名称和用药频次");
    if (!std::ranges::all_of(r["timing"].split(','),
                             [](const QString& each) { return timeOf(each).isValid(); }))
        throw refuse("提醒时间有误");

    const QString today = now.toString(DayFormat);
    QJsonObject plan =
        r.has("id") ? planWithId(r["id"]) : QJsonObject{{"id", r.nextId()}, {"startday", today}};
    plan = merged(
        plan, r.pick({"drugname", "drugcode", "frequencyid", "timing", "enddate", "hasring", "hasshake"}));
    plan = merged(plan, {{"interval", frequency["frequencyday"]}, {"writtenUntil", today}});
    plans.put("id", plan);

    for (const QJsonValue dose : doses.where("plan", plan.value("id")))
        if (!dose["ispunched"].toBool() && !hasClosed(dose))
            doses.remove("id", dose["id"]);
    QSet<QString> written = writtenDoses(plan);
    writeDoses(plan, now.date(), true, written);
}

void DoseBook::remove(const QString& planId)
{
    plans.remove("id", planWithId(planId).value("id"));
    doses.remove("plan", planId);
}

void DoseBook::punch(const QString& doseId)
{
    const QJsonObject dose = doses.find("id", doseId);
    if (dose.isEmpty())
        throw refuse("打卡记录不存在");
    if (dose["ispunched"].toBool())
        throw refuse("您已经打过卡了");
    if (now < momentOf(dose) || hasClosed(dose))
        throw refuse("不在打卡时间内");
    doses.update("id", doseId, {{"ispunched", true}});
}

QJsonObject DoseBook::planWithId(const QString& id) const
{
    const QJsonObject plan = plans.find("id", id);
    if (plan.isEmpty())
        throw refuse("用药提醒不存在");
    return plan;
}

void DoseBook::catchUp(const QJsonObject& plan)
{
    const QDate from = dayOf(plan["writtenUntil"]).addDays(1);
    if (from > now.date())
        return;
    // A clock that was far ahead and set back leaves a long history, which is read once here.
    QSet<QString> written = writtenDoses(plan);
    for (QDate day = from; day <= now.date(); day = day.addDays(1))
        writeDoses(plan, day, false, written);
    plans.update("id", plan["id"], {{"writtenUntil", now.toString(DayFormat)}});
}

QSet<QString> DoseBook::writtenDoses(const QJsonObject& plan) const
{
    QSet<QString> written;
    for (const QJsonValue dose : doses.where("plan", plan["id"]))
        written << dose["day"].toString() + ' ' + dose["timing"].toString();
    return written;
}

void DoseBook::writeDoses(const QJsonObject& plan, QDate day, bool onlyOpenOnes, QSet<QString>& written)
{
    if (!isDoseDay(plan, day))
        return;
    for (const QString& timing : timesOf(plan)) {
        const QJsonObject dose{{"plan", plan["id"]},
                               {"day", day.toString(DayFormat)},
                               {"timing", timing},
                               {"frequencyday", plan["interval"]},
                               {"ispunched", false}};
        const QString key = dose["day"].toString() + ' ' + timing;
        if (!written.contains(key) && !(onlyOpenOnes && hasClosed(dose))) {
            doses.append(merged(dose, {{"id", r.nextId().toInt()}}));
            written << key;
        }
    }
}

bool DoseBook::hasClosed(const QJsonValue& dose) const
{
    return momentOf(dose).secsTo(now) >= PunchWindowSeconds;
}

QDate DoseBook::nextDoseDay(const QJsonObject& plan) const
{
    const bool hasMoreToday = std::ranges::any_of(
        timesOf(plan), [&](const QString& timing) { return timeOf(timing) > now.time(); });
    for (int ahead = hasMoreToday ? 0 : 1; ahead <= plan["interval"].toInt(); ++ahead)
        if (isDoseDay(plan, now.date().addDays(ahead)))
            return now.date().addDays(ahead);
    return {};
}

} // namespace sandbox
