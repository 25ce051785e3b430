#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

// Every user runs the same plan, whose tasks fall due again each day.
constexpr int PlanId = 301;
constexpr int UserPlanId = 8801;

Table finishedToday(Request& r)
{
    return r.myTable("plans/finished-" + r.now().date().toString(Qt::ISODate));
}

Reply unfinishedTasks(Request& r)
{
    const Table finished = finishedToday(r);
    QJsonArray tasks;
    for (const QJsonValue task : r.list("plans/today-tasks.json")) {
        if (!finished.contains("id", task["id"]))
            tasks.append(task);
    }
    return ok(QJsonObject{{"planid", PlanId}, {"uplanid", UserPlanId}, {"notFinishTaskList", tasks}});
}

Reply markFinished(Request& r)
{
    if (r.number("uplanid") != UserPlanId
        || find(r.list("plans/today-tasks.json"), "id", r["taskid"]).isEmpty())
        return refuse("任务不存在");
    finishedToday(r).put("id", {{"id", r["taskid"]}});
    return ok();
}

Reply planDay(Request& r)
{
    constexpr int Today = 3;
    const int day = r.number("daydiff", Today);
    const Table finished = finishedToday(r);
    QJsonArray tasks;
    for (const QJsonValue task : r.list("plans/today-tasks.json")) {
        const bool isFinished = day < Today || (day == Today && finished.contains("id", task["id"]));
        tasks.append(merged(task.toObject(),
                            {{"content", task["name"]}, {"dayorder", day}, {"isfinish", isFinished}}));
    }
    return ok(QJsonObject{{"planid", PlanId},
                          {"uplanid", UserPlanId},
                          {"planname", "术后康复计划"},
                          {"date", r.now().date().addDays(day - Today).toString("yyyyMMdd")},
                          {"daydiff", day},
                          {"totalDays", 7},
                          {"curTask", tasks}});
}

const Topic todayTasks([](Server& server) {
    server.on("hos/departhealthplan/getUserHealthPlanTask.json", planDay);
    server.on("hos/departhealthplan/getTodayHealthPlanTask.json", unfinishedTasks);
    server.on("hos/departhealthplan/markFinish.json", markFinished);
});

} // namespace
} // namespace sandbox
