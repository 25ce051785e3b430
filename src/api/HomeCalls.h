#pragma once

#include "Common/http/Parameters.h"
#include "api/frame/Callbacks.h"
#include "models/HomePageBannerItem.h"
#include "models/HotPost.h"
#include "models/NetworkTerms.h"
#include "models/UQAppNurseInfoModel.h"
#include "models/UQHomeDiscussModel.h"
#include "models/UQHomeHospitalModel.h"
#include "models/UQHuzhuTopModel.h"
#include "models/UQServiceModel.h"

// The home page and its services.

namespace UQHomeRequest {

void getHomeHeartServiceSuccess(OnList success, OnError failure);
void getHomeZzbkWordsSuccess(OnList success, OnError failure);
void getServiceAllServiceSuccess(OnRecord<HospitalServices> success, OnError failure);
/// The speed-up entry among them carries the user's level.
void getSpeedInternetInfo(OnRecords<UQServiceModel> success, OnError failure);
void getSeeDoctorInfo(OnRecords<UQServiceModel> success, OnError failure);
void getSpeedInternetAdsInfo(OnRecords<HomePageBannerItem> success, OnError failure);
void getFindHealthInfo(OnRecords<UQHomeFindHealthModel> success, OnError failure);
/// Takes pageNo, pageSize, and either province_code and city_code or station_x and station_y.
void gethospitalList(const Parameters& parameters, OnRecords<UQHomeHospitalModel> success, OnError failure);
void getHealthTestInfo(OnRecords<HomePageBannerItem> success, OnError failure);
void getHealthHuzhuTopSuccess(OnRecord<UQHuzhuTopModel> success, OnError failure);
/// The server sends all plans at once: the paging is not passed on.
void getHomeHealthplanPageSize(int /*pageSize*/, int /*pageNo*/, OnList success, OnError failure);
void setHealthplanTask_timeId(const QString& planId, int hours, int minutes, bool pushOn, Action success,
                              OnError failure);
/// The hot posts.
void getAppHomePageTopTieZi(OnRecords<HotPost> success, OnError failure);
void appNurseInfoSuccess(OnRecord<UQAppNurseInfoModel> success, OnError failure);
void getNetDownRateInfo(OnRecord<NetRate> success, OnError failure);
void getIsRepairWithCompletion(Callback<bool> success, OnError failure);

} // namespace UQHomeRequest

namespace UQHTTPRequest {

void getHomeDiscusslist(int pageSize, OnRecords<UQHomeDiscussModel> success, OnError failure);
void getToopicRedSuccess(OnReply success, OnError failure);
void getHomeCategoryByYeWu(OnList success, OnError failure);

} // namespace UQHTTPRequest
