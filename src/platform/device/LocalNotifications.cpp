#include "platform/device/LocalNotifications.h"

#include "platform/core/Clock.h"
#include "platform/core/JsonFile.h"
#include "platform/device/LifeCycle.h"
#include "platform/device/Sound.h"
#include "platform/device/SystemNotifications.h"

namespace {

/// Timers stand still while the machine sleeps and know nothing of the wall clock, so it is read this often.
constexpr Duration LookInterval = 10s;
/// The start-up replies reschedule the reminders one after another; the changes of this long are written
/// once.
constexpr Duration SavingDelay = 200ms;

/// A wall clock that falls behind the time that runs forward by more than this was set back. One that gets
/// ahead may only have slept.
constexpr Duration SetBackSlack = 1min;

/// The reading of a local clock, marked as UTC so that no zone or daylight-saving rule touches it.
QDateTime wallTime(const QDateTime& moment)
{
    const QDateTime local = moment.toLocalTime();
    return {local.date(), local.time(), Qt::UTC};
}

QJsonArray toJson(const QList<LocalNotification>& notifications)
{
    QJsonArray list;
    for (const LocalNotification& each : notifications)
        list << QJsonObject{{"at", each.fireDate.toString(Qt::ISODateWithMs).chopped(1)},
                            {"daily", each.repeatsDaily},
                            {"body", each.alertBody},
                            {"action", each.alertAction},
                            {"sound", each.hasSound},
                            {"userInfo", each.userInfo}};
    return list;
}

QList<LocalNotification> fromJson(const QJsonArray& list)
{
    QList<LocalNotification> notifications;
    for (const QJsonValue& each : list) {
        const QDateTime at = QDateTime::fromString(each["at"].toString() + 'Z', Qt::ISODateWithMs);
        if (at.isValid())
            notifications.append({at, each["daily"].toBool(), each["body"].toString(),
                                  each["action"].toString(), each["sound"].toBool(),
                                  each["userInfo"].toObject()});
    }
    return notifications;
}

void deliver(const LocalNotification& notification)
{
    if (Device::isActive())
        return LocalNotifications::Received.post(notification.userInfo);
    if (notification.hasSound && Device::notificationsAllowed())
        Device::playAlert({.rings = true, .vibrates = true});
    Device::showNotification(
        notification.alertBody, notification.alertAction,
        {appLifetime(), [userInfo = notification.userInfo] { LocalNotifications::Opened.post(userInfo); }});
}

/// Every fire date in here is a wallTime.
class Agenda : public QObject {
public:
    Agenda()
    {
        const QJsonObject stored = JsonFile::read(path);
        coming = fromJson(stored["coming"].toArray());
        due = fromJson(stored["due"].toArray());
    }

    ~Agenda()
    {
        if (saving.isActive())
            write();
    }

    void start()
    {
        started = true;
        clockOffset = currentClockOffset();
        Device::ClockChanged.observe({this, [this] {
                                          clockOffset = currentClockOffset();
                                          look();
                                      }});
        Device::EnteredForeground.observe({this, &Agenda::arm});
        arm();
    }

    QList<LocalNotification> upcoming()
    {
        collectDue();
        QList<LocalNotification> local = coming;
        for (LocalNotification& each : local)
            each.fireDate.setTimeSpec(Qt::LocalTime);
        return local;
    }

    void add(const QList<LocalNotification>& notifications, bool replaces)
    {
        collectDue();
        if (replaces)
            coming.clear();
        for (LocalNotification each : notifications) {
            if (!each.fireDate.isValid())
                continue;
            each.fireDate = wallTime(each.fireDate);
            coming << each;
        }
        save();
        arm();
    }

private:
    void collectDue()
    {
        const QDateTime now = wallTime(Clock::now());
        const qsizetype dueBefore = due.size();
        for (LocalNotification& each : coming) {
            if (each.fireDate > now)
                continue;
            due << each;
            if (each.repeatsDaily) {
                const int days = each.fireDate.time() > now.time() ? 0 : 1;
                each.fireDate.setDate(now.date().addDays(days));
            }
        }
        if (due.size() == dueBefore)
            return;
        coming.removeIf([&](const LocalNotification& each) { return each.fireDate <= now; });
        save();
        arm();
    }

    static Duration currentClockOffset()
    {
        return Duration(wallTime(Clock::now()).toMSecsSinceEpoch()) - Clock::uptime();
    }

    void look()
    {
        // A desktop's clock is set without a word, so what reads the clock hears of it here.
        const Duration offset = currentClockOffset();
        if (offset < std::exchange(clockOffset, offset) - SetBackSlack)
            return Device::ClockChanged.post();
        collectDue();
        if (const auto delivering = std::exchange(due, {}); !delivering.isEmpty()) {
            // On the disk before it is shown, so that a kill right after cannot deliver it twice.
            save();
            write();
            std::ranges::for_each(delivering, deliver);
        }
        arm();
    }

    void arm()
    {
        if (!started || (due.isEmpty() && coming.isEmpty()))
            return alarm.stop();
        const Duration wait(due.isEmpty() ? wallTime(Clock::now()).msecsTo(coming.first().fireDate) : 0);
        alarm.start(std::min(wait, LookInterval), {this, &Agenda::look});
    }

    /// A burst of changes is written once, a moment after the first; a kill before that leaves the file
    /// whole, as it was. The order is kept at once for upcoming().
    void save()
    {
        std::ranges::stable_sort(coming, std::less(), &LocalNotification::fireDate);
        if (!saving.isActive())
            saving.start(SavingDelay, {this, &Agenda::write});
    }

    void write()
    {
        saving.stop();
        JsonFile::write(path, {{"coming", toJson(coming)}, {"due", toJson(due)}});
    }

    const QString path = profilePath("notifications.json");
    QList<LocalNotification> coming;
    QList<LocalNotification> due;
    bool started = false;
    /// How far the wall clock was ahead of the uptime when it was last read.
    Duration clockOffset{};
    Timer alarm;
    Timer saving;
};

} // namespace

void LocalNotifications::start()
{
    shared<Agenda>().start();
}

QList<LocalNotification> LocalNotifications::scheduled()
{
    return shared<Agenda>().upcoming();
}

void LocalNotifications::setScheduled(const QList<LocalNotification>& notifications)
{
    shared<Agenda>().add(notifications, true);
}

void LocalNotifications::schedule(const LocalNotification& notification)
{
    shared<Agenda>().add({notification}, false);
}
