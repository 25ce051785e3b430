#include "sandbox/booking/Directory.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

using namespace directory;

/// `/sandbox/fail-search` makes the next search of any kind fail once, for trying the retry by hand.
void refuseOnceWhenAsked(Request& r)
{
    QJsonObject& state = r.state("info/fail-search");
    if (state["armed"].toBool()) {
        state["armed"] = false;
        throw refuse("服务繁忙，请稍后再试");
    }
}

QJsonArray hospitalRows(Request& r)
{
    QJsonArray rows;
    for (const Hospital& hospital : hospitals(r))
        rows << QJsonObject{{"id", hospital.id},
                            {"name", hospital.name},
                            {"logo", hospital.logo},
                            {"desc", hospital.level + "，" + hospital.address},
                            {"h5_url", r.address() + "/pages/hospital?title=" + hospital.name}};
    return rows;
}

QJsonArray guideHospitalRows(Request& r)
{
    QJsonArray rows;
    for (const Hospital& hospital : hospitals(r))
        rows << QJsonObject{{"station_id", hospital.id},
                            {"station_name", hospital.name},
                            {"city_name", hospital.city.name},
                            {"hos_type", "1"},
                            {"station_level", hospital.level}};
    return rows;
}

QJsonArray diseases(Request& r)
{
    QJsonArray rows;
    for (const QJsonValue disease : r.list("info/diseases.json"))
        rows << QJsonObject{
            {"id", disease["id"]}, {"title", disease["title"]}, {"spellcode", disease["spellcode"]}};
    return rows;
}

QJsonArray services(Request& r)
{
    QJsonArray rows;
    for (const QJsonValue service : r.list("guide/services.json"))
        rows << merged(service.toObject(),
                       {{"h5_url", r.address() + "/pages/service?title=" + service["title"].toString()}});
    return rows;
}

QJsonArray articles(Request& r, const QString& words)
{
    return search(r.list("info/articles.json"), {"title", "tags"}, words);
}

Reply combined(Request& r)
{
    refuseOnceWhenAsked(r);
    const QString words = r["q"];
    return ok(QJsonObject{{"yy_list", slice(search(hospitalRows(r), {"name"}, words), 0, 3)},
                          {"zz_list", slice(search(diseases(r), {"title"}, words), 0, 5)},
                          {"wz_list", slice(articles(r, words), 0, 3)}});
}

/// A search of one kind: `rows` matched on `keys`, one page of them.
template <class Rows>
Handler paged(Rows rows, QStringList keys, QString wordKey = "q", QString numberKey = "pageNo",
              QString sizeKey = "pageSize")
{
    return [=](Request& r) {
        refuseOnceWhenAsked(r);
        return ok(r.page(search(rows(r), keys, r[wordKey]), numberKey, sizeKey));
    };
}

Reply guideHospitals(Request& r)
{
    refuseOnceWhenAsked(r);
    QJsonArray rows = search(guideHospitalRows(r), {"station_name"}, r["word"]);
    if (!r["city_name"].isEmpty())
        rows = where(rows, "city_name", r["city_name"]);
    return ok(r.page(rows, "pageNo", "pageSize"));
}

Reply hotWords(Request& r)
{
    QJsonArray hot;
    if (r["product_type"] == "15")
        for (const QJsonValue plan : slice(r.list("plans/plans.json"), 0, 4))
            hot << QJsonObject{{"id", plan["id"]}, {"product_name", plan["name"]}};
    else if (r["product_type"] == "06")
        for (const QString word : {"高血压", "糖尿病", "感冒", "失眠", "颈椎病"})
            hot << QJsonObject{{"id", QJsonValue::Null}, {"product_name", word}};
    return ok(hot);
}

const Topic healthSearch([](Server& server) {
    server.on("sandbox/fail-search", [](Request& r) {
        r.state("info/fail-search")["armed"] = true;
        return ok();
    });
    server.on("V2.0/search/hot_search.json", hotWords);
    server.on("hos/health/search.json", combined);
    server.on("hos/health/search_baike.json", paged(diseases, {"title"}));
    server.on("hos/health/search_zixun.json",
              paged([](Request& r) { return r.list("info/articles.json"); }, {"title", "tags"}));
    server.on("hos/health/search_hospital.json", paged(hospitalRows, {"name"}));
    server.on("hos/health/search_health_service.json", paged(services, {"title"}));
    server.on("V2.0/treat/searchJiuyiHos.json", guideHospitals);
});

} // namespace
} // namespace sandbox
