#include "sandbox/booking/Directory.h"
#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"
#include "sandbox/web/BridgePage.h"

namespace sandbox {
namespace {

QJsonArray categories(const Request& r, const QString& file)
{
    QJsonArray rows;
    for (const QJsonValue entry : r.list(file)) {
        const QString icon = r.address() + "/pictures/icon/" + entry["icon"].toString();
        rows << merged(entry.toObject(),
                       {{"selIcon", icon + "?color=339EE2"}, {"unselIcon", icon + "?color=A9B1BA"}});
    }
    return rows;
}

QString explanation(const QJsonObject& item)
{
    return QString(R"(<div class="card"><h3>检查目的</h3><p>%1。</p></div>)"
                   R"(<div class="card"><h3>检查前准备</h3><p>%2</p></div>)"
                   R"(<p class="note">以上内容仅供参考，请以医生的交代为准。</p>)")
        .arg(item["purpose"].toString(), item["preparation"].toString());
}

QJsonArray examinations(const Request& r)
{
    QJsonArray rows;
    for (const QJsonValue entry : r.list("records/examinations.json")) {
        const QString address =
            r.address() + "/h5/examination.html?id=" + QString::number(entry["id"].toInt());
        rows << merged(entry.toObject(), {{"h5url", address}});
    }
    return rows;
}

QJsonObject examination(const Request& r, const QString& id)
{
    const QJsonObject item = find(examinations(r), "id", id);
    if (item.isEmpty())
        throw refuse("没有这个检查项目");
    return item;
}

Reply examinationPage(Request& r)
{
    const QJsonObject item = examination(r, r["id"]);
    const QString button =
        R"html(<a class="button" onclick="QuorinBridge.call('nativeHandler', {native_id: '15', id: '%1'})">预约了这项检查？设个提醒</a>)html";
    return samplePage(r, item["name"].toString(), explanation(item) + button.arg(item["id"].toInt()));
}

Table myReminders(Request& r)
{
    return r.myTable("records/reminders");
}

const Topic items([](Server& server) {
    server.on("hos/examine/findAllExamine.json", [](Request& r) {
        const QJsonArray types = categories(r, "records/types.json");
        const QJsonArray departments = categories(r, "records/departments.json");
        return ok(QJsonObject{{"list", r["type"] == "1" ? types : departments},
                              {"totalTypes", types.size()},
                              {"totalDepts", departments.size()}});
    });
    server.on("hos/examine/findExProjectByTypeId.json",
              [](Request& r) { return ok(where(examinations(r), "typeId", r["typeId"])); });
    server.on("hos/examine/findExProjectByDeptId.json",
              [](Request& r) { return ok(where(examinations(r), "deptId", r["deptId"])); });
    server.on("hos/examine/findExProjectByProId.json", [](Request& r) {
        const QJsonObject item = examination(r, r["proId"]);
        const Reply page = samplePage(r, item["name"].toString(), explanation(item));
        return ok(merged(item, {{"description", QString::fromUtf8(page.body)}}));
    });
    server.on("hos/examine/projectSearch.json", [](Request& r) {
        const QJsonArray found = search(examinations(r), {"name"}, r["keywords"]);
        return ok(QJsonObject{{"projectList", r.page(found, "pageNo", "pageSize")}});
    });
    server.on("hos/examine/updateExProjectSearchCount.json", [](Request&) { return ok(); });
    server.on("h5/examination.html", examinationPage);
    // My services' hospital page of the reports of the user's patients; the inpatient bills are in Bills.cpp.
    // The reports page asks the application who the user is, and then for that user's reports.
    server.on("h5/home/getRecordList.html",
              [](Request& r) { return bridgePage(r, "我的报告单", "records/reports.html"); });
    server.on("h5/home/reports.json",
              [](Request& r) { return ok(r.myTable("records/reports", "records/reports.json").all()); });

    server.on("V2.0/treat/getDeptId.json", [](Request& r) {
        QString name;
        for (const auto& speciality : directory::specialities(r))
            if (speciality.id == r["dept_id"])
                name = speciality.name;
        return ok(QJsonObject{{"id", find(r.list("records/departments.json"), "name", name)["id"].toInt()}});
    });
});

const Topic reminders([](Server& server) {
    server.on("hos/examine/findExUserList.json", [](Request& r) { return ok(myReminders(r).all()); });
    server.on("hos/examine/saveExUserRemind.json", [](Request& r) {
        const QJsonObject item = examination(r, r["projectId"]);
        return ok(myReminders(r).prepend({{"id", r.nextId()},
                                          {"proId", item["id"]},
                                          {"name", item["name"]},
                                          {"remindTime", r["remindTime"].toLongLong()},
                                          {"isopen", r["isopen"]}}));
    });
    server.on("hos/examine/modifyRemindTime.json", [](Request& r) {
        const QJsonObject changes{{"remindTime", r["remindTime"].toLongLong()}, {"isopen", r["isopen"]}};
        return myReminders(r).update("id", r["id"], changes) ? ok() : refuse("提醒不存在");
    });
    server.on("hos/examine/deleteExUserRemind.json",
              [](Request& r) { return myReminders(r).remove("id", r["id"]) ? ok() : refuse("提醒不存在"); });
});

} // namespace
} // namespace sandbox
