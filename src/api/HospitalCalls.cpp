#include "api/HospitalCalls.h"

#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "Common/shell/Network.h"
#include "api/frame/Call.h"
#include "api/frame/MacLookup.h"

using namespace api;

namespace {

Call servicesCall(const QString& mac, Current serial)
{
    return get(Read, Base::Hospital, "service/app_home.json",
               {common::appVersion,
                common::platformOs,
                {"mac", mac},
                {"userid", Current::UserId},
                common::token,
                {"sn", serial}});
}

void getServicesInHospital(const QString& mac, const OnReply& success, const OnError& failure)
{
    const OnReply arrived{appLifetime(), [success](const QJsonValue& reply) {
                              HTTPRequest::updateDataServicesToLocalData(reply);
                              success(reply);
                          }};
    servicesCall(mac, Current::Serial).refusal(ServerFault).reply(arrived, failure);
}

void getServicesElsewhere(const QString& mac, const OnReply& success, const OnError& failure)
{
    const OnReply arrived{appLifetime(), [success](const QJsonValue& reply) {
                              success(reply);
                              HTTPRequest::updateDataServicesToLocalData(reply);
                          }};
    servicesCall(mac, Current::LastSerial).reply(arrived, failure);
}

/// An address, or nothing when the server gives no text.
QString addressOf(const QJsonValue& result)
{
    return result.isString() ? result.toString() : QString();
}

/// The last reply whose tools were not empty.
constexpr auto KeptTools = "getHomeCategoryNew1.json";

QString servicesCopyKey()
{
    return Address::make(Base::Hospital, "getServices.html");
}

} // namespace

void HTTPRequest::getHospitalList(const QString& cityName, OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "getHospitalList.html",
        {common::platformOs, {"city_name", cityName}, common::appVersion, common::sn})
        .result(success, failure);
}

void HTTPRequest::getCityList(OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "getCityList.html").result(success, failure);
}

void HTTPRequest::getHospitalInfo(OnRecord<UQHospitalInfoModel> success, OnError failure)
{
    get(Read, Base::Hospital, "getHospitalInfo.html", {{"sn", Current::LastSerial}, common::client})
        .record(success, failure);
}

void HTTPRequest::getNewHospitallist(OnRecords<UQHOspitalInfoCategoryModel> success, OnError failure)
{
    get(Read, Base::Hospital, "user_hospital/hospital_list.json", {common::deviceId, common::client})
        .afterMac()
        .refusal(TryAgainLater)
        .records(success, failure);
}

void HTTPRequest::del_hospital_records(const QString& hospitalId, const QString& type, Action success,
                                       OnError failure)
{
    get(Change, Base::Hospital, "user_hospital/del_hospital_records.json",
        {common::deviceId, {"type", type}, {"hospital_id", hospitalId}})
        .refusal("删除失败")
        .done(success, failure);
}

void HTTPRequest::getHospital(OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "hospital_banner_2/ios.html", {common::sn, common::appVersion, common::mac})
        .result(success, failure);
}

void HTTPRequest::gethospitalBanner(OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "hospital_banner_bottom/ios.html",
        {common::sn, common::appVersion, common::mac})
        .result(success, failure);
}

void HTTPRequest::hospital_banner_Insurance(OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "hospital_banner_Insurance/ios.html",
        {common::sn, common::appVersion, common::mac})
        .result(success, failure);
}

void HTTPRequest::getServices(OnReply success, OnError failure)
{
    // The network state is the one at the time of sending, which may be after the MAC has been fetched.
    startGetMacRequestExt({appLifetime(), [success, failure](const QString& mac) {
                               if (shell::network().status() == NetworkState::HospitalWifi)
                                   getServicesInHospital(mac, success, failure);
                               else
                                   getServicesElsewhere(mac, success, failure);
                           }});
}

QJsonValue HTTPRequest::getDataServicesByLocalData()
{
    return PublicConfig::getDataServicesByLocalData(servicesCopyKey());
}

void HTTPRequest::updateDataServicesToLocalData(const QJsonValue& reply)
{
    PublicConfig::updateDataServicesToLocalData(reply, servicesCopyKey());
}

void HTTPRequest::getHomeCategory(OnRecords<UQHomeServicePlateModel> success, OnError failure)
{
    const OnReply keep{appLifetime(), [success](const QJsonValue& reply) {
                           PublicConfig::updateDataServicesToLocalData(reply, CacheKey::HomeCategory);
                           const auto tools = recordsFrom<UQHomeServicePlateModel>(resultOf(reply));
                           if (!tools.isEmpty())
                               PublicConfig::updateDataServicesToLocalData(reply, KeptTools);
                           if (success)
                               success(tools);
                       }};
    get(Read, Base::Hospital, "service/homeService.json",
        {common::platformOs, {"app_type", "1"}, common::appVersion, common::sn})
        .refusal(ServerFault)
        .reply(keep, failure);
}

QList<UQHomeServicePlateModel> HTTPRequest::homeCategoryKept()
{
    return recordsFrom<UQHomeServicePlateModel>(
        resultOf(PublicConfig::getDataServicesByLocalData(KeptTools)));
}

void HTTPRequest::getQueueCallForStationId(const QString& stationId, OnText success, OnError failure)
{
    get(Read, Base::Hospital, "/getQueueCallUrl.json",
        {{"station_id", stationId}, {"latform_os", "2"}, {"app_type", "1"}})
        .refusal(ServerFault)
        .read(addressOf, success, failure);
}

void HTTPRequest::findAccompanyListSuccess(OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "nurse/findAccompanyList.json?").refusal(loadError).result(success, failure);
}

void HTTPRequest::getNurseLoginAddressSuccess(OnText success, OnError failure)
{
    get(Read, Base::Hospital, "nurse/getLoginAddress.json?")
        .refusal(loadError)
        .read(addressOf, success, failure);
}
