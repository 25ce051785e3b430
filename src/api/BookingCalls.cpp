#include "api/BookingCalls.h"

#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

namespace {
constexpr auto KeptCities = "CityDataList";
}

void HTTPRequest::GH_hosDepartmentList(const QString& stationId, OnRecords<UQDepartmentParentModel> success,
                                       OnError failure)
{
    get(Read, Base::Hospital, "guahao/getDepartmentList.html", {{"station_id", stationId}})
        .records(success, failure);
}

void HTTPRequest::GH_depDoctorList(const QString& deptCode, int pageNo, int pageSize,
                                   OnRecords<UQDepartmentDoctorModel> success, OnError failure)
{
    get(Read, Base::Hospital, "guahao/getDoctorList.html",
        {{"dept_code", deptCode}, {"pageSize", pageSize}, {"pageNo", pageNo}})
        .refusal(QString())
        .records(success, failure);
}

void HTTPRequest::GH_doctorDescription(const QString& deptCode, const QString& docCode,
                                       OnRecord<UQGHDoctorDesModel> success, OnError failure)
{
    get(Read, Base::Hospital, "guahao/getDoctorDescription.html",
        {{"dept_code", deptCode}, {"doc_code", docCode}})
        .record(success, failure);
}

void HTTPRequest::GH_registerSubcribeTimeList(const QString& deptCode, const QString& docCode,
                                              OnRecords<UQGHBookingModel> success, OnError failure)
{
    get(Read, Base::Hospital, "guahao/registerSubcribeTimeList.html",
        {{"dept_code", deptCode}, {"doc_code", docCode}})
        .records(success, failure);
}

void HTTPRequest::GH_confirmSubcribe(const QString& haoCode, const QString& patientId,
                                     const QString& visitType, OnText success, OnError failure)
{
    get(Change, Base::Hospital, "guahao/confirmSubcribe.html",
        {common::user,
         {"visit_type", visitType},
         {"hao_code", haoCode},
         {"patient_id", patientId},
         common::deviceId})
        .read(textOf, success, failure);
}

void HTTPRequest::GH_mySubcribeList(int pageNo, int pageSize, OnRecords<UQSubcribeInfoModel> success,
                                    OnError failure)
{
    get(Read, Base::Hospital, "guahao/mySubcribeList.html",
        {common::user, common::platformOs, {"pageNo", pageNo}, {"pageSize", pageSize}})
        .refusal(QString())
        .records(success, failure);
}

void HTTPRequest::GH_subcribeDetail(const QString& bookingId, const QString& fromList,
                                    OnRecord<UQSubcribeInfoModel> success, OnError failure)
{
    const OnReply granted{appLifetime(), [success, failure](const QJsonValue& reply) {
                              if (resultOf(reply).isObject())
                                  success(UQSubcribeInfoModel::from(resultOf(reply)));
                              else
                                  failure(unreadable(serverMessage(reply)));
                          }};
    get(Read, Base::Hospital, "guahao/subcribeDetail.html",
        {common::user, {"yuyue_id", bookingId}, {"from_list", fromList}})
        .reply(granted, failure);
}

void HTTPRequest::GH_cancelSubcribe(const QString& bookingId, Action success, OnError failure)
{
    get(Change, Base::Hospital, "guahao/cancelSubcribe.html",
        {common::user, {"yuyue_id", bookingId}, common::deviceId})
        .done(success, failure);
}

void HTTPRequest::getWaitVisitCount(OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "guahao/waitVisitCount.html", {common::user}).reply(success, failure);
}

void HTTPRequest::getGHprovCityList(OnRecords<UQCityNewModel> success, OnError failure)
{
    const auto kept = [](const QJsonValue& result) {
        if (!result.toArray().isEmpty())
            PublicConfig::updateDataServicesToLocalData(result, KeptCities);
        return recordsFrom<UQCityNewModel>(result);
    };
    get(Read, Base::Hospital, "guahao/prov_city.json")
        .afterMac()
        .refusal(TryAgainLater)
        .read(kept, success, failure);
}

QList<UQCityNewModel> HTTPRequest::citiesKept()
{
    return recordsFrom<UQCityNewModel>(PublicConfig::getDataServicesByLocalData(KeptCities));
}

void HTTPRequest::reviewDoctorList(const QString& deptCode, const QString& docCode, int pageNo, int pageSize,
                                   OnRecords<UQReviewDoctorModel> success, OnError failure)
{
    get(Read, Base::Hospital, "pingjia/reviewDoctorList.html",
        {{"doc_code", docCode}, {"pageNo", pageNo}, {"pageSize", pageSize}, {"dept_code", deptCode}})
        .refusal(QString())
        .records(success, failure);
}

void HTTPRequest::reviewDoctorLevelAndCount(const QString& deptCode, const QString& docCode,
                                            OnRecord<UQReviewLevelCountModel> success, OnError failure)
{
    get(Read, Base::Hospital, "pingjia/reviewDoctorLevelAndCount.html",
        {{"doc_code", docCode}, {"dept_code", deptCode}})
        .record(success, failure);
}

void HTTPRequest::reviewDoctor(const QString& bookingId, const QString& content, const QString& anonymous,
                               const QString& level, Action success, OnError failure)
{
    get(Change, Base::Hospital, "pingjia/reviewDoctor.html",
        {common::user,
         {"yuyue_id", bookingId},
         {"content", content},
         {"is_niming", anonymous},
         {"level", level}})
        .done(success, failure);
}

void UQHTTPRequest::getGHHospitallistByprov_code(const QString& provinceCode, const QString& cityCode,
                                                 const QString& sort, const QString& level, int pageSize,
                                                 int pageNo, OnRecords<UQGHHospitalListModel> success,
                                                 OnError failure)
{
    get(Read, Base::Hospital, "guahao/hospital_List.json",
        {{"prov_code", provinceCode},
         {"city_code", cityCode},
         common::user,
         {"sort", sort},
         {"level", level},
         {"pageSize", pageSize},
         {"pageNo", pageNo},
         common::deviceId,
         common::client})
        .refusal(TryAgainLater)
        .records(success, failure);
}

void UQHTTPRequest::getGHCurentHospital(OnRecord<std::optional<UQGHHospitalListModel>> success,
                                        OnError failure)
{
    const auto hospital = [](const QJsonValue& result) {
        return result.isObject() ? std::optional(UQGHHospitalListModel::from(result)) : std::nullopt;
    };
    get(Read, Base::Hospital, "guahao/current_hospital.json",
        {common::user, common::sn, common::client, common::deviceId})
        .refusal(TryAgainLater)
        .read(hospital, success, failure);
}

void UQHTTPRequest::getGHHospitallistByKey(const QString& words, int pageSize, int pageNo,
                                           OnRecords<UQGHHospitalListModel> success, OnError failure)
{
    get(Read, Base::Hospital, "guahao/search_hospital",
        {common::sn,
         common::platformOs,
         common::user,
         common::appVersion,
         {"q", words},
         {"pageSize", pageSize},
         {"pageNo", pageNo}})
        .refusal(TryAgainLater)
        .records(success, failure);
}
