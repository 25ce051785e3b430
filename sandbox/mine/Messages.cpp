#include "sandbox/booking/Bookings.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// The groups that have been opened, by id. All visitors count as one reader.
QJsonObject& readGroups(Request& r)
{
    return r.isLoggedIn() ? r.myState("mine/read-groups") : r.state("mine/read-groups");
}

QJsonArray groups(Request& r)
{
    QJsonArray rows;
    for (const QJsonValue sample : r.list("mine/message-groups.json")) {
        QJsonObject group = sample.toObject();
        if (group.take("personal").toBool() && !r.isLoggedIn())
            continue;
        // Replies, answers and bookings are news only to the account that has them.
        if (group.take("history").toBool() && !hasSampleHistory(r))
            continue;
        if (readGroups(r).contains(text(group["id"])))
            group["count"] = 0;
        rows << group;
    }
    return rows;
}

Reply unreadCount(Request& r)
{
    int count = 0;
    for (const QJsonValue group : groups(r))
        count += group["count"].toInt();
    return ok(count);
}

const Topic messages([](Server& server) {
    server.on("V2.0/helpTalk/message.json", [](Request& r) { return ok(groups(r)); });
    server.on("V2.0/helpTalk/messageCount.json", unreadCount);
    server.on("V2.0/user/delMessageRed.json", [](Request& r) {
        readGroups(r)[r["type"]] = true;
        return ok();
    });
});

} // namespace
} // namespace sandbox
