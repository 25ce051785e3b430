#include "sandbox/booking/Directory.h"
#include "sandbox/common/AccessPoint.h"
#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

using namespace directory;

enum Relation { Stranger, Inside };

QJsonObject summaryOf(const Hospital& hospital, Relation relation = Stranger)
{
    return {{"station_id", hospital.id},
            {"station_name", hospital.name},
            {"station_level", hospital.level},
            {"city_name", hospital.city.name},
            {"hos_type", relation}};
}

Table viewed(Request& r)
{
    return r.table("guide/viewed@" + r.header("deviceId"));
}

Reply hospitalsWithAGuide(Request& r)
{
    const Hospital here = hospitals(r).first();
    const auto city = r["city_name"].isEmpty() ? here.city : cityNamed(r, r["city_name"]);
    QJsonArray nearby;
    for (const Hospital& hospital : city ? hospitalsIn(r, city->code) : QList<Hospital>())
        nearby += summaryOf(hospital);
    return ok(QJsonObject{{"info", isOnHospitalWifi(r) ? summaryOf(here, Inside) : QJsonObject()},
                          {"commlist", nearby},
                          {"vlist", slice(viewed(r).all(), 0, 3)}});
}

QJsonArray topicGroups(const Request& r)
{
    QJsonArray groups;
    for (const QString name : {"门诊指南", "住院指南"}) {
        QJsonArray tiles;
        for (const QJsonValue topic : where(r.list("guide/topics.json"), "group", name))
            tiles +=
                QJsonObject{{"category_id", topic["id"]},
                            {"category_name", topic["name"]},
                            {"category_imgurl", r.address() + "/pictures/icon/" + topic["icon"].toString()},
                            {"category_type", topic["steps"].isArray() ? 1 : 0},
                            {"h5_url", r.address() + "/h5/guide-topic.html?id=" + text(topic["id"])}};
        groups += QJsonObject{{"group_id", groups.size() + 1}, {"group_name", name}, {"categoryList", tiles}};
    }
    return groups;
}

Reply guideOfHospital(Request& r)
{
    const auto hospital = hospitalWithId(r, r["station_id"]);
    if (!hospital)
        return refuse("没有这家医院");
    viewed(r).remove("station_id", hospital->id);
    viewed(r).prepend(summaryOf(*hospital));
    return ok(merged(summaryOf(*hospital),
                     {{"station_logo", r.address() + "/pictures/hospital/" + hospital->id + "?w=750&h=300"},
                      {"station_address", hospital->address},
                      {"station_phone", hospital->phone},
                      {"groupList", topicGroups(r)}}));
}

Reply topicPage(Request& r)
{
    const QJsonObject topic = find(r.list("guide/topics.json"), "id", r["id"]);
    return samplePage(r, topic["name"].toString(), paragraphs(topic["steps"].toVariant().toStringList()));
}

Table removedFromChannel(Request& r)
{
    return r.table("guide/removed@" + r["device_id"]);
}

Reply channel(Request& r)
{
    const QList<Hospital> all = hospitals(r);
    QJsonArray groups;
    int type = 0;
    for (const QString name : {"最近到过的医院", "收藏的医院", "浏览过的医院"}) {
        QJsonArray rows;
        for (const Hospital& hospital : all.mid(2 * type++, 2))
            if (!removedFromChannel(r).contains("id", hospital.id))
                rows += QJsonObject{{"hospital_id", hospital.id},
                                    {"name", hospital.name},
                                    {"logo", hospital.logo},
                                    {"desc", hospital.level + "，位于" + hospital.address},
                                    {"h5_url", r.address() + "/pages/hospital?title=" + hospital.name}};
        if (!rows.isEmpty())
            groups += QJsonObject{{"hospital_type", type}, {"typeName", name}, {"list", rows}};
    }
    return ok(groups);
}

const Topic guides([](Server& server) {
    server.on("V2.0/treat/jiuyiHosList.json", hospitalsWithAGuide);
    server.on("V2.0/treat/jiuyiHosinfo.json", guideOfHospital);
    server.on("h5/guide-topic.html", topicPage);
    server.on("hos/user_hospital/hospital_list.json", channel);
    server.on("hos/user_hospital/del_hospital_records.json", [](Request& r) {
        removedFromChannel(r).put("id", {{"id", r["hospital_id"]}});
        return ok(QJsonArray());
    });
});

} // namespace
} // namespace sandbox
