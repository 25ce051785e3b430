#include "platform/core/Clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <map>
#include <unordered_map>

namespace {

class Schedule {
public:
    std::atomic<bool> frozen = false;
    /// Frozen: the uptime itself. Running: what advance() has added to it.
    std::atomic<qint64> uptimeShift = 0;
    /// Frozen: the wall clock at uptime zero. Running: the distance from the system's clock.
    std::atomic<qint64> wallShift = 0;

    Duration uptime() const
    {
        const auto real = std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - origin);
        return Duration(uptimeShift) + (frozen ? 0ms : real);
    }

    quint64 add(Duration delay, Action action, Duration interval = 0ms)
    {
        insert(++lastTicket, uptime() + std::max(delay, 0ms), {std::move(action), interval});
        arm();
        return lastTicket;
    }

    void remove(quint64 ticket)
    {
        if (const auto found = dueTimes.find(ticket); found != dueTimes.end()) {
            const Key key{found->second, ticket};
            dueTimes.erase(found);
            // The action's captures may stop other timers as they go, so it outlives the erasing.
            const auto removed = queue.extract(key);
        }
    }

    bool holds(quint64 ticket) const { return dueTimes.contains(ticket); }

    void clear()
    {
        dueTimes.clear();
        const auto dropped = std::exchange(queue, {});
    }

    std::optional<Duration> nextDue() const
    {
        if (queue.empty())
            return std::nullopt;
        return std::max(queue.begin()->first.first - uptime(), 0ms);
    }

    /// Runs what is due now. What that schedules waits for the next turn, so input is never starved.
    void runDue()
    {
        const Duration limit = uptime();
        const quint64 newest = lastTicket;
        while (!queue.empty()) {
            const auto [due, ticket] = queue.begin()->first;
            if (due > limit || ticket > newest)
                break;
            const Entry entry = queue.begin()->second;
            remove(ticket);
            if (entry.interval > 0ms && entry.action)
                insert(ticket, std::max(due + entry.interval, limit + 1ms), entry);
            entry.action();
        }
        arm();
    }

private:
    using Key = std::pair<Duration, quint64>;
    struct Entry {
        Action action;
        Duration interval;
    };

    void insert(quint64 ticket, Duration due, Entry entry)
    {
        queue.emplace(Key{due, ticket}, std::move(entry));
        dueTimes[ticket] = due;
    }

    void arm()
    {
        if (frozen || queue.empty())
            return;
        if (!alarm) {
            alarm = new QTimer(QCoreApplication::instance());
            alarm->setSingleShot(true);
            alarm->setTimerType(Qt::PreciseTimer);
            QObject::connect(alarm, &QTimer::timeout, alarm, [this] { runDue(); });
        }
        alarm->start(std::min<Duration>(*nextDue(), 24h));
    }

    const std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    std::map<Key, Entry> queue;
    std::unordered_map<quint64, Duration> dueTimes;
    quint64 lastTicket = 0;
    QPointer<QTimer> alarm;
};

Schedule& schedule()
{
    // Never destroyed: pending actions hold Qt objects that must not outlive the application object.
    static auto* const instance = new Schedule;
    return *instance;
}

qint64 unshiftedWallClock()
{
    return schedule().frozen ? schedule().uptimeShift.load() : QDateTime::currentMSecsSinceEpoch();
}

} // namespace

QDateTime Clock::now()
{
    return QDateTime::fromMSecsSinceEpoch(unshiftedWallClock() + schedule().wallShift);
}

QDate Clock::today()
{
    return now().date();
}

Duration Clock::uptime()
{
    return schedule().uptime();
}

void Clock::after(Duration delay, Action action)
{
    schedule().add(delay, std::move(action));
}

void Clock::setNow(const QDateTime& time)
{
    schedule().wallShift = time.toMSecsSinceEpoch() - unshiftedWallClock();
}

void Clock::freeze(const QDateTime& time)
{
    schedule().clear();
    schedule().frozen = true;
    schedule().uptimeShift = 0;
    setNow(time);
}

void Clock::advance(Duration duration)
{
    const auto skip = [](Duration step) {
        schedule().uptimeShift += step.count();
        if (!schedule().frozen)
            schedule().wallShift += step.count();
    };
    for (auto next = nextDue(); next && *next <= duration; next = nextDue()) {
        skip(*next);
        duration -= *next;
        schedule().runDue();
    }
    skip(duration);
    schedule().runDue();
}

std::optional<Duration> Clock::nextDue()
{
    return schedule().nextDue();
}

void Timer::start(Duration delay, Action action)
{
    stop();
    ticket = schedule().add(delay, std::move(action));
}

void Timer::repeat(Duration interval, Action action)
{
    stop();
    interval = std::max(interval, 1ms);
    ticket = schedule().add(interval, std::move(action), interval);
}

void Timer::stop()
{
    schedule().remove(std::exchange(ticket, 0));
}

bool Timer::isActive() const
{
    return schedule().holds(ticket);
}
