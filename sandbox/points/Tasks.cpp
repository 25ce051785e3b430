#include "sandbox/points/Tasks.h"

#include "sandbox/points/Balance.h"
#include "sandbox/points/Ledger.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

enum Group { NewUser = 1, Daily = 2 };

QJsonArray allTasks(const Request& r)
{
    return r.list("points/tasks.json");
}

/// The day on which each task was last finished, by its id.
QJsonObject& finishedDays(Request& r)
{
    return r.myState("points/tasks");
}

QString today(const Request& r)
{
    return r.now().date().toString(Qt::ISODate);
}

bool isFinished(Request& r, const QJsonValue& task)
{
    if (!r.isLoggedIn())
        return false;
    // Its reward is the welcome gift that every balance starts from.
    if (Task(task["id"].toInt()) == Task::Register)
        return true;
    const QString day = finishedDays(r).value(text(task["id"])).toString();
    return task["nameId"] == Daily ? day == today(r) : !day.isEmpty();
}

QJsonObject group(Request& r, Group id, const QString& name)
{
    QJsonArray tasks;
    for (const QJsonValue task : where(allTasks(r), "nameId", id))
        tasks << merged(task.toObject(), {{"finish", isFinished(r, task)}});
    return {{"nameId", id}, {"typeName", name}, {"multiple", 1}, {"list", tasks}};
}

const Topic tasks([](Server& server) {
    server.on("V2.0/health_center/health_task.json", [](Request& r) {
        return ok(QJsonArray{group(r, NewUser, "新手任务"), group(r, Daily, "每日任务")});
    });
});

} // namespace

void finishTask(Request& r, Task id)
{
    const QJsonObject task = find(allTasks(r), "id", int(id));
    if (isFinished(r, task))
        return;
    finishedDays(r)[text(task["id"])] = today(r);
    QJsonObject& balance = balanceOf(r);
    balance["points"] = balance["points"].toInt() + task["score"].toInt();
    balance["h_score"] = balance["h_score"].toInt() + task["h_score"].toInt();
    addLedgerEntry(r, "A", task["score"].toInt(), task["task_name"].toString());
}

int undoneTaskCount(Request& r)
{
    int count = 0;
    for (const QJsonValue task : allTasks(r))
        count += !isFinished(r, task);
    return count;
}

} // namespace sandbox
