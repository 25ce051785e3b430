#include "api/HealthInfoCalls.h"

#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

Call newsCall(int pageNo, int pageSize, const QString& tag)
{
    if (tag == "推荐")
        return get(Read, Base::Hospital, "health/newest_health_list.json",
                   {{"pageNo", pageNo}, {"pageSize", pageSize}});
    const QString keyword = tag == "最新" ? QString() : tag;
    return get(Read, Base::Hospital, "health/all_health_list_v2.json",
               {common::sn,
                common::platformOs,
                {"pageno", pageNo},
                {"pagesize", pageSize},
                common::appVersion,
                {"keyword", keyword}});
}

} // namespace

void HTTPRequest::symptomDataHospitalWithType(const QString& type, OnRecords<UQSymptomTitleModel> success,
                                              OnError failure)
{
    get(Read, Base::Hospital, "health/body_info.json", {{"type", type}}).records(success, failure);
}

void HTTPRequest::sympotmDataSecondLevelWithType(const QString& type, const QString& typeId,
                                                 OnRecords<UQSymptomModel> success, OnError failure)
{
    get(Read, Base::Hospital, "health/disease_list.json", {{"type", type}, {"typeid", typeId}})
        .records(success, failure);
}

void HTTPRequest::sympotmDataDetailType(const QString& id, OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "health/disease_baike_info.json", {{"id", id}}).result(success, failure);
}

void HTTPRequest::getinfoBanner(OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "/search_banner_bottom/ios.html",
        {common::sn, common::appVersion, {"from", 1}, common::mac, {"from", 1}, {"qd", ""}})
        .result(success, failure);
}

void HTTPRequest::getHealthBannerList(OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "/health_info_banner/ios.json",
        {common::sn, common::appVersion, {"from", 1}, common::mac, {"qd", ""}})
        .result(success, failure);
}

void HTTPRequest::getuser_tag_list(OnRecords<UQMySelectDnaModel> success, OnError failure)
{
    get(Read, Base::Hospital, "/health/user_tag_list.json", {common::mac})
        .read(&UQMySelectDnaModel::userTagsFrom, success, failure);
}

void HTTPRequest::save_user_tagBytags(const QString& tags, Action success, OnError failure)
{
    get(Change, Base::Hospital, "/health/save_user_tag.json", {{"tags", tags}, common::mac})
        .done(success, failure);
}

void HTTPRequest::get_my_health_list(const QString& type, OnRecords<UQHealthHomeModel> success,
                                     OnError failure)
{
    get(Read, Base::Hospital, "health/my_health_list_v2.json",
        {{"type", type}, common::platformOs, common::mac, common::appVersion, {"sn", Current::LastSerial}})
        .refusal(TryAgainLater)
        .cachedAs(CacheKey::MyHealthNews)
        .records(success, failure);
}

void HTTPRequest::getSearchHealthBy(const QString& words, const QString& from,
                                    OnRecord<HealthSearchFindings> success, OnError failure)
{
    get(Read, Base::Hospital, "health/search.json",
        {common::sn, common::platformOs, {"q", words}, common::mac, common::appVersion, {"from", from}})
        .refusal(TryAgainLater)
        .record(success, failure);
}

void HTTPRequest::getall_health_list(int pageNo, int pageSize, const QString& tag,
                                     OnRecords<UQHealthHomeModel> success, OnError failure)
{
    newsCall(pageNo, pageSize, tag).refusal(TryAgainLater).records(success, failure);
}

void HTTPRequest::gethealthsearchwords_list(OnList success, OnError failure)
{
    get(Read, Base::Hospital, "health/search_words", {common::sn, common::platformOs, common::mac})
        .refusal(TryAgainLater)
        .list(success, failure);
}

void HTTPRequest::getzixun_type_list(Callback<const QStringList&> success, OnError failure)
{
    get(Read, Base::Hospital, "health/get_hot_keyword.json", {common::sn, common::platformOs, common::mac})
        .refusal(TryAgainLater)
        .read(&textsOf, success, failure);
}

void HTTPRequest::getHealthFightCategoryList(OnRecords<UQMySelectDnaModel> success, OnError failure)
{
    get(Read, Base::Main, "health_center/healthFightCategoryList.json",
        {common::sn, common::platformOs, common::mac})
        .refusal(TryAgainLater)
        .read(&UQMySelectDnaModel::campaignCategoriesFrom, success, failure);
}

void UQHTTPRequest::getsearch_baikeByQ(const QString& words, int pageSize, int pageNo,
                                       OnRecords<UQHealthSearchCommonModel> success, OnError failure)
{
    get(Read, Base::Hospital, "health/search_baike.json",
        {{"q", words}, {"pageSize", pageSize}, {"pageNo", pageNo}})
        .refusal(TryAgainLater)
        .records(success, failure);
}

void UQHTTPRequest::getsearch_zxByQ(const QString& words, int pageSize, int pageNo,
                                    OnRecords<UQHealthHomeModel> success, OnError failure)
{
    get(Read, Base::Hospital, "health/search_zixun.json",
        {{"q", words}, {"pageSize", pageSize}, {"pageNo", pageNo}})
        .refusal(TryAgainLater)
        .records(success, failure);
}

void UQHTTPRequest::getsearch_hospitalByQ(const QString& words, int pageSize, int pageNo,
                                          OnRecords<UQHOspitalInfoNewModel> success, OnError failure)
{
    get(Read, Base::Hospital, "health/search_hospital.json",
        {{"q", words},
         {"pageSize", pageSize},
         {"pageNo", pageNo},
         common::platformOs,
         common::connection,
         common::appVersion,
         common::deviceId})
        .refusal(TryAgainLater)
        .records(success, failure);
}

void UQHTTPRequest::getSearch_health_serviceByKey(const QString& words, int pageSize, int pageNo,
                                                  OnRecords<UQHealthServicesModel> success, OnError failure)
{
    get(Read, Base::Hospital, "health/search_health_service.json",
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
