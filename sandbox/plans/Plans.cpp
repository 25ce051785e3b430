#include "sandbox/plans/Stay.h"

#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

// Each user runs at most one plan, kept as {uplanid, planid, start: "yyyyMMdd", finished: ["task:day"]}.
// Every day of a plan has the same tasks; the day that a task belongs to is its dayorder.

constexpr char DayFormat[] = "yyyyMMdd";
constexpr char SampleAccount[] = "13800138000";
constexpr int SamplePlan = 301;
constexpr int SampleUserPlan = 8801;

QJsonObject planOf(Request& r, int planId)
{
    return find(r.list("plans/plans.json"), "id", planId);
}

QJsonArray tasksOf(Request& r, int /*planId*/)
{
    return r.list("plans/tasks.json");
}

QString finishedKey(const QJsonValue& taskId, int day)
{
    return QString::number(taskId.toInt()) + ':' + QString::number(day);
}

/// The caller's running plan; empty when there is none. The sample account starts two days into one,
/// with one task of the day before left undone.
QJsonObject& runOf(Request& r)
{
    QJsonObject& run = r.myState("plans/run");
    if (!run.contains("begun")) {
        run["begun"] = true;
        if (r.user().value("cellnumber") == SampleAccount) {
            QJsonArray finished;
            for (const QJsonValue task : tasksOf(r, SamplePlan))
                for (int day = 1; day < 3; ++day)
                    if (!(day == 2 && task["id"].toInt() == 9004))
                        finished.append(finishedKey(task["id"], day));
            run["uplanid"] = SampleUserPlan;
            run["planid"] = SamplePlan;
            run["start"] = r.now().date().addDays(-2).toString(DayFormat);
            run["finished"] = finished;
            r.myTable("plans/history")
                .prepend(
                    {{"id", SamplePlan}, {"name", planOf(r, SamplePlan)["name"]}, {"time", run["start"]}});
        }
    }
    return run;
}

bool isRunning(const QJsonObject& run)
{
    return run.contains("uplanid");
}

int todayOf(Request& r, const QJsonObject& run)
{
    return int(QDate::fromString(run["start"].toString(), DayFormat).daysTo(r.now().date())) + 1;
}

QJsonObject& runningWith(Request& r, const QString& uplanId)
{
    QJsonObject& run = runOf(r);
    if (!isRunning(run) || QString::number(run["uplanid"].toInt()) != uplanId)
        throw refuse("计划不存在或已结束");
    return run;
}

bool isFinished(const QJsonObject& run, const QJsonValue& taskId, int day)
{
    return run["finished"].toArray().contains(finishedKey(taskId, day));
}

int commentCountOf(Request& r, int planId)
{
    return int(r.table("plans/comments", "plans/comments.json").where("planid", planId).size());
}

/// The tasks of earlier days that are not done, oldest first.
QJsonArray unfinishedBefore(Request& r, const QJsonObject& run)
{
    const int today = todayOf(r, run);
    const int days = planOf(r, run["planid"].toInt())["days"].toInt();
    QJsonArray tasks;
    for (int day = 1; day < today && day <= days; ++day) {
        for (const QJsonValue task : tasksOf(r, run["planid"].toInt())) {
            if (!isFinished(run, task["id"], day))
                tasks.append(merged(task.toObject(), {{"content", task["name"]}, {"dayorder", day}}));
        }
    }
    return tasks;
}

Reply planDay(Request& r)
{
    const QJsonObject& run = runOf(r);
    if (!isRunning(run))
        return ok(QJsonObject{{"totalDays", 0}, {"uplanid", -1}});
    const int planId = run["planid"].toInt();
    const QJsonObject plan = planOf(r, planId);
    const int day = r.number("daydiff", todayOf(r, run));
    QJsonArray tasks;
    if (day >= 1 && day <= plan["days"].toInt()) {
        for (const QJsonValue task : tasksOf(r, planId))
            tasks.append(merged(task.toObject(), {{"content", task["name"]},
                                                  {"dayorder", day},
                                                  {"isfinish", isFinished(run, task["id"], day)}}));
    }
    const QDate start = QDate::fromString(run["start"].toString(), DayFormat);
    return ok(QJsonObject{{"planid", planId},
                          {"uplanid", run["uplanid"]},
                          {"planname", plan["name"]},
                          {"date", start.addDays(day - 1).toString(DayFormat)},
                          {"daydiff", day},
                          {"totalDays", plan["days"]},
                          {"notFinishCount", unfinishedBefore(r, run).size()},
                          {"commentCount", commentCountOf(r, planId)},
                          {"curTask", tasks}});
}

Reply todayUnfinished(Request& r)
{
    const QJsonObject& run = runOf(r);
    if (!isRunning(run))
        return ok(QJsonObject{{"planid", -1}, {"uplanid", -1}, {"notFinishTaskList", QJsonArray()}});
    const int today = todayOf(r, run);
    QJsonArray tasks;
    if (today >= 1 && today <= planOf(r, run["planid"].toInt())["days"].toInt()) {
        for (const QJsonValue task : tasksOf(r, run["planid"].toInt()))
            if (!isFinished(run, task["id"], today))
                tasks.append(merged(task.toObject(), {{"dayorder", today}}));
    }
    return ok(
        QJsonObject{{"planid", run["planid"]}, {"uplanid", run["uplanid"]}, {"notFinishTaskList", tasks}});
}

Reply markFinished(Request& r)
{
    QJsonObject& run = runningWith(r, r["uplanid"]);
    const int day = r.number("dayorder");
    const int days = planOf(r, run["planid"].toInt())["days"].toInt();
    if (find(tasksOf(r, run["planid"].toInt()), "id", r.number("taskid")).isEmpty() || day < 1 || day > days)
        return refuse("任务不存在");
    if (day > todayOf(r, run))
        return refuse("还没到这一天，不能提前完成哦");
    QJsonArray finished = run["finished"].toArray();
    if (!finished.contains(finishedKey(r.number("taskid"), day)))
        finished.append(finishedKey(r.number("taskid"), day));
    run["finished"] = finished;
    return ok();
}

Reply startPlan(Request& r)
{
    const QJsonObject plan = planOf(r, r.number("planid"));
    const QDate start = QDate::fromString(r["starttime"], DayFormat);
    if (plan.isEmpty())
        return refuse("计划不存在");
    if (!start.isValid())
        return refuse("请设置正确的入院日期");
    QJsonObject& run = runOf(r);
    run["uplanid"] = r.nextId().toInt();
    run["planid"] = plan["id"];
    run["start"] = start.toString(DayFormat);
    run["finished"] = QJsonArray();
    Table history = r.myTable("plans/history");
    history.remove("id", plan["id"]);
    history.prepend({{"id", plan["id"]}, {"name", plan["name"]}, {"time", run["start"]}});
    return ok();
}

Reply resetStart(Request& r)
{
    QJsonObject& run = runningWith(r, r["uplanid"]);
    const QDate start = QDate::fromString(r["newdate"], DayFormat);
    if (!start.isValid())
        return refuse("请设置正确的入院日期");
    run["start"] = start.toString(DayFormat);
    run["finished"] = QJsonArray();
    return ok();
}

Reply endPlan(Request& r)
{
    QJsonObject& run = runningWith(r, r["uplanid"]);
    run = QJsonObject{{"begun", true}};
    return ok();
}

Reply planDetail(Request& r)
{
    QJsonObject plan = planOf(r, r.number("planid"));
    if (plan.isEmpty())
        return refuse("计划不存在");
    const QJsonObject run = r.isLoggedIn() ? runOf(r) : QJsonObject();
    const bool isCurrent = isRunning(run) && run["planid"] == plan["id"];
    plan["isCurPlan"] = isCurrent;
    plan["uplanid"] = isRunning(run) ? run["uplanid"] : QJsonValue(-1);
    plan["time"] = isCurrent ? run["start"] : QJsonValue(r.now().date().toString(DayFormat));
    plan["commentCount"] = commentCountOf(r, plan["id"].toInt());
    return ok(plan);
}

Reply taskArticle(Request& r)
{
    const QJsonObject task = find(r.list("plans/tasks.json"), "id", r.number("taskid"));
    if (task.isEmpty() || !task["hasArticle"].toBool())
        return refuse("暂无详情");
    return ok(r.file("plans/task.html").replace("%TITLE%", task["name"].toString()));
}

Reply comments(Request& r)
{
    const QJsonArray all =
        r.table("plans/comments", "plans/comments.json").where("planid", r.number("planid"));
    const int size = r.number("pageSize", 10);
    const bool after = r.has("id");
    QJsonArray page;
    for (const QJsonValue comment : all) {
        if (page.size() < size && (!after || comment["id"].toInt() < r.number("id")))
            page.append(comment);
    }
    return ok(page);
}

Reply addComment(Request& r)
{
    const QJsonObject user = r.user();
    if (r["comment"].trimmed().isEmpty())
        return refuse("评论内容不能为空");
    if (planOf(r, r.number("planid")).isEmpty())
        return refuse("计划不存在");
    Table table = r.table("plans/comments", "plans/comments.json");
    int last = 0;
    for (const QJsonValue comment : table.all())
        last = std::max(last, comment["id"].toInt());
    return ok(table.prepend({{"id", last + 1},
                             {"planid", r.number("planid")},
                             {"nickname", user.value("nick_name")},
                             {"headImgurl", user.value("img_url")},
                             {"stationname", ""},
                             {"time", r.now().toString("yyyy-MM-dd HH:mm")},
                             {"content", r["comment"]}}));
}

Reply searchPlans(Request& r)
{
    const QJsonArray found = search(r.list("plans/plans.json"), {"name", "descripion"}, r["keywords"]);
    return ok(QJsonObject{{"results", r.page(found, "pageNo", "pageSize")}, {"totalCount", found.size()}});
}

const Topic plans([](Server& server) {
    const QString at = "hos/departhealthplan/";
    server.serve(at + "getAllDepartment.json", "plans/departments.json");
    server.on(at + "getPlanByDepartmentid.json", [](Request& r) {
        return ok(where(r.list("plans/plans.json"), "departmentid", r.number("departmentid")));
    });
    server.on(at + "getSearchResult.json", searchPlans);
    server.on(at + "updateSearchCount.json", [](Request& r) {
        // How often each plan was opened from a search.
        QJsonObject& counts = r.state("plans/search-counts");
        counts[r["planid"]] = counts[r["planid"]].toInt() + 1;
        return ok();
    });
    server.on(at + "getPlanDetial.json", planDetail);
    server.on(at + "saveUserHealthPlan.json", startPlan);
    server.on(at + "resetUserPlanTime.json", resetStart);
    server.on(at + "terminatePlan.json", endPlan);
    server.on(at + "getUserHistoryHealthPlan.json", [](Request& r) {
        runOf(r); // which gives the sample account its history
        return ok(r.myTable("plans/history").all());
    });
    server.on(at + "getUserHealthPlanTask.json", planDay);
    server.on(at + "getTodayHealthPlanTask.json", todayUnfinished);
    server.on(at + "markFinish.json", markFinished);
    server.on(at + "getHistoryNotFinishTask.json",
              [](Request& r) { return ok(unfinishedBefore(r, runningWith(r, r["uplanid"]))); });
    server.on(at + "getTaskDetail.json", taskArticle);
    server.on(at + "getPlanCommentList.json", comments);
    server.on(at + "addPlanComment.json", addComment);
    server.on("h5/healthplan/share.html", [](Request& r) {
        return samplePage(r, "Quorin健康住院计划",
                          "<p>医院各科室的住院计划，按天安排监测、活动、饮食和训练任务。</p>"
                          "<p>下载Quorin健康，在“住院计划”里选择您的科室和计划，设置入院日期即可开始。</p>");
    });
});

} // namespace

std::optional<Stay> stayOf(Request& r)
{
    if (!r.isLoggedIn())
        return std::nullopt;
    const QJsonObject& run = runOf(r);
    if (!isRunning(run) || todayOf(r, run) < 1)
        return std::nullopt;
    const QJsonObject plan = planOf(r, run["planid"].toInt());
    return Stay{.admitted = QDate::fromString(run["start"].toString(), DayFormat),
                .day = todayOf(r, run),
                .planDays = plan["days"].toInt(),
                .department =
                    find(r.list("plans/departments.json"), "id", plan["departmentid"])["name"].toString()};
}

} // namespace sandbox
