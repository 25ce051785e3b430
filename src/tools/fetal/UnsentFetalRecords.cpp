#include "tools/fetal/UnsentFetalRecords.h"

#include "Common/Notifications.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "api/FetalMovementCalls.h"
#include "platform/core/Runtime.h"
#include "platform/core/UserDefaults.h"

#include <QJsonArray>
#include <QSet>

namespace {

/// Stored data: never rename it.
constexpr char StoreKey[] = "unsentFetalMovementRecords";

struct Unsent {
    QString user;
    qint64 start = 0;
    int count = 0;

    QString key() const { return user + '/' + QString::number(start); }
};

QList<Unsent> stored()
{
    QList<Unsent> hours;
    for (const QJsonValue& each : UserDefaults::value(StoreKey).toArray())
        if (const QString user = UQstringForKey(each, "user"); !user.isEmpty())
            hours << Unsent{user, longForKey(each, "starttime"), intForKey(each, "count")};
    return hours;
}

/// The hours that the profile could not take, on a full disk: the defaults hold them for this run only.
struct Unkept {
    QSet<QString> keys;
};

/// False when the profile could not take them.
bool store(const QList<Unsent>& hours)
{
    QJsonArray rows;
    for (const Unsent& hour : hours)
        rows << QJsonObject{{"user", hour.user}, {"starttime", hour.start}, {"count", hour.count}};
    const bool isKept = UserDefaults::set(StoreKey, rows.isEmpty() ? QJsonValue() : QJsonValue(rows));
    // The defaults are written whole, so this keeps the earlier hours too.
    if (isKept)
        shared<Unkept>().keys.clear();
    return isKept;
}

std::optional<Unsent> find(const QString& user, qint64 start)
{
    for (const Unsent& hour : stored())
        if (hour.user == user && hour.start == start)
            return hour;
    return std::nullopt;
}

void forget(const Unsent& sent)
{
    QList<Unsent> hours = stored();
    hours.removeIf([&](const Unsent& hour) { return hour.key() == sent.key(); });
    store(hours);
}

/// Those who wait for the answer about an hour that is on its way, by the hour's key.
struct Waiters {
    struct Waiter {
        Action sent;
        OnError failed;
    };
    QHash<QString, QList<Waiter>> byHour;
};

void upload(const Unsent& hour, Action sent, OnError failed)
{
    auto& waiting = shared<Waiters>().byHour;
    const bool underWay = waiting.contains(hour.key());
    waiting[hour.key()] << Waiters::Waiter{std::move(sent), std::move(failed)};
    if (underWay)
        return;
    const auto answered = [key = hour.key()] { return shared<Waiters>().byHour.take(key); };
    const auto accepted = [hour, answered] {
        forget(hour);
        for (const auto& waiter : answered())
            waiter.sent();
    };
    const auto refused = [answered](const RequestError& error) {
        for (const auto& waiter : answered())
            waiter.failed(error);
    };
    UQFMRequest::saveFetalMovementRecordWithCount(hour.count, QDateTime::fromSecsSinceEpoch(hour.start),
                                                  {appLifetime(), accepted}, {appLifetime(), refused});
}

} // namespace

namespace UnsentFetalRecords {

void send(const QString& user, int count, const QDateTime& start, Action sent, OnError failed)
{
    const Unsent hour{user, start.toSecsSinceEpoch(), count};
    // An hour of nobody could never be sent again.
    if (!user.isEmpty() && !find(hour.user, hour.start) && !store(stored() << hour))
        shared<Unkept>().keys << hour.key();
    upload(hour, std::move(sent), std::move(failed));
}

bool holds(const QString& user, const QDateTime& start)
{
    return find(user, start.toSecsSinceEpoch()).has_value();
}

bool isLostOnQuit(const QString& user, const QDateTime& start)
{
    const Unsent hour{user, start.toSecsSinceEpoch()};
    return holds(user, start) && shared<Unkept>().keys.contains(hour.key());
}

void sendAgain()
{
    for (const Unsent& hour : stored())
        if (ZVUser_Info::isMySelf(hour.user) && !shared<Waiters>().byHour.contains(hour.key()))
            upload(hour, {}, {});
}

void sendWhenPossible()
{
    Notifications::AppNetChanged.observe({appLifetime(), [](NetworkState state) {
                                              if (state != NetworkState::None
                                                  && state != NetworkState::Unknown)
                                                  sendAgain();
                                          }});
    Notifications::LoginStatusChange.observe({appLifetime(), [] { sendAgain(); }});
}

} // namespace UnsentFetalRecords
