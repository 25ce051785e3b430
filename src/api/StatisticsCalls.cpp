#include "api/StatisticsCalls.h"

#include "api/frame/Call.h"

#include <QJsonDocument>

using namespace api;

namespace {

Call featureLog(Effect effect, const QString& path, const QString& code)
{
    return get(effect, Base::Data, path, {{"os_type", "2"}, common::mac, common::sn, {"data_type", code}});
}

} // namespace

void HTTPRequest::dataLog(const QString& code, Action success, OnError failure)
{
    featureLog(Change, "data/datalog.json", code).done(success, failure);
}

void HTTPRequest::dataHospitalLog(const QString& code, Action success, OnError failure)
{
    featureLog(Change, "data/hospitallog.json", code).done(success, failure);
}

void HTTPRequest::activityCatClick(const QString& categoryId, Action success, OnError failure)
{
    get(Change, Base::Data, "activity/cat_click.json",
        {{"cat_id", categoryId}, common::sn, common::platformOs, common::mac})
        .refusal(ServerFault)
        .done(success, failure);
}

void HTTPRequest::appData(const QString& type, const QString& model1, const QString& model2,
                          const QString& model3, const QString& time, Action success, OnError failure)
{
    const QJsonObject record{
        {"type", type}, {"model_1", model1}, {"model_2", model2}, {"model_3", model3}, {"time", time}};
    const QString text = QJsonDocument(record).toJson();
    get(Change, Base::App, "data/app_data.html", {common::connection, common::client, {"data_param", text}})
        .refusal("上传数据失败")
        .done(success, failure);
}

void HTTPRequest::addlogBy(const QString& type, const QString& advertiserId, const QString& seatId,
                           const QString& adId, Action success, OnError failure)
{
    Fields report{
        common::mac,        common::sn,         {"ad_vert_id", advertiserId}, {"ad_seat_id", seatId},
        common::platformOs, {"data_type", type}};
    if (!adId.isEmpty())
        report.append({"ad_id", adId});
    get(Change, Base::Data, "data/adlog.json", report).refusal(TryAgainLater).done(success, failure);
}

void HTTPRequest::addlogBy(const QString& type, const QString& advertiserId, const QString& seatId,
                           Action success, OnError failure)
{
    addlogBy(type, advertiserId, seatId, {}, success, failure);
}
