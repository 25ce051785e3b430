#pragma once

#include "api/frame/Callbacks.h"
#include "models/EncyclopediaRecords.h"
#include "models/HealthSearchRecords.h"
#include "models/UQHealthServicesModel.h"
#include "models/UQMySelectDnaModel.h"

// Health news, the encyclopaedia and the health search. An OnReply receives a granted reply's `result`.

namespace HTTPRequest {

/// The departments or typical groups of the encyclopaedia.
void symptomDataHospitalWithType(const QString& type, OnRecords<UQSymptomTitleModel> success,
                                 OnError failure);
/// The diseases of one of them.
void sympotmDataSecondLevelWithType(const QString& type, const QString& typeId,
                                    OnRecords<UQSymptomModel> success, OnError failure);
void sympotmDataDetailType(const QString& id, OnReply success, OnError failure);

void getinfoBanner(OnReply success, OnError failure);
void getHealthBannerList(OnReply success, OnError failure);
/// The user's own health tags, chosen, then the others.
void getuser_tag_list(OnRecords<UQMySelectDnaModel> success, OnError failure);
void save_user_tagBytags(const QString& tags, Action success, OnError failure);

/// Keeps the list in the local data cache, then hands it on.
void get_my_health_list(const QString& type, OnRecords<UQHealthHomeModel> success, OnError failure);
void getSearchHealthBy(const QString& words, const QString& from, OnRecord<HealthSearchFindings> success,
                       OnError failure);
/// The news under a tag: "推荐", "最新" or a keyword.
void getall_health_list(int pageNo, int pageSize, const QString& tag, OnRecords<UQHealthHomeModel> success,
                        OnError failure);
/// Placeholder words for the search field.
void gethealthsearchwords_list(OnList success, OnError failure);
/// The news keywords.
void getzixun_type_list(Callback<const QStringList&> success, OnError failure);
/// The categories of the health campaigns, as tags.
void getHealthFightCategoryList(OnRecords<UQMySelectDnaModel> success, OnError failure);

} // namespace HTTPRequest

namespace UQHTTPRequest {

void getsearch_baikeByQ(const QString& words, int pageSize, int pageNo,
                        OnRecords<UQHealthSearchCommonModel> success, OnError failure);
void getsearch_zxByQ(const QString& words, int pageSize, int pageNo, OnRecords<UQHealthHomeModel> success,
                     OnError failure);
void getsearch_hospitalByQ(const QString& words, int pageSize, int pageNo,
                           OnRecords<UQHOspitalInfoNewModel> success, OnError failure);
void getSearch_health_serviceByKey(const QString& words, int pageSize, int pageNo,
                                   OnRecords<UQHealthServicesModel> success, OnError failure);

} // namespace UQHTTPRequest
