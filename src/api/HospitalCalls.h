#pragma once

#include "api/frame/Callbacks.h"
#include "models/HospitalChannelRecords.h"
#include "models/UQHomeServicePlateModel.h"
#include "models/UQHospitalInfoModel.h"

// The hospital directory and the hospitals' services. An OnReply receives a granted reply's `result` unless
// noted.

namespace HTTPRequest {

void getHospitalList(const QString& cityName, OnReply success, OnError failure);
void getCityList(OnReply success, OnError failure);
/// About the hospital whose Wi-Fi the phone was last on.
void getHospitalInfo(OnRecord<UQHospitalInfoModel> success, OnError failure);
/// This device's hospitals in groups: visited, favourite and browsed.
void getNewHospitallist(OnRecords<UQHOspitalInfoCategoryModel> success, OnError failure);
void del_hospital_records(const QString& hospitalId, const QString& type, Action success, OnError failure);

void getHospital(OnReply success, OnError failure);
void gethospitalBanner(OnReply success, OnError failure);
void hospital_banner_Insurance(OnReply success, OnError failure);

/// Success receives the whole granted reply, and a copy is kept. On the hospital's Wi-Fi a refusal says
/// "服务器异常"; elsewhere it carries the server's message.
void getServices(OnReply success, OnError failure);
/// The kept services reply; undefined when there is none.
QJsonValue getDataServicesByLocalData();
void updateDataServicesToLocalData(const QJsonValue& reply);

/// The tools of the home page's strip. The whole granted reply is kept in the local data cache, and a list of
/// tools that is not empty also for homeCategoryKept().
void getHomeCategory(OnRecords<UQHomeServicePlateModel> success, OnError failure);
/// The tools of the last list that was not empty; none before the first.
QList<UQHomeServicePlateModel> homeCategoryKept();
/// The address of the hospital's queue page; empty when `result` is no text.
void getQueueCallForStationId(const QString& stationId, OnText success, OnError failure);
/// Success receives `result`.
void findAccompanyListSuccess(OnReply success, OnError failure);
/// The accompany service's web address; empty when `result` is no text.
void getNurseLoginAddressSuccess(OnText success, OnError failure);

} // namespace HTTPRequest
