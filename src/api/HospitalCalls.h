#pragma once

#include "api/frame/Callbacks.h"

// The hospital directory and the hospitals' services. An OnReply receives the whole reply unless noted.

namespace HTTPRequest {

void getHospitalList(const QString& cityName, OnReply success, OnError failure);
void getCityList(OnReply success, OnError failure);
/// About the hospital whose Wi-Fi the phone was last on.
void getHospitalInfo(OnReply success, OnError failure);
/// This device's hospitals in groups: visited, favourite and browsed.
void getNewHospitallist(OnList success, OnError failure);
void del_hospital_records(const QString& hospitalId, const QString& type, OnList success, OnError failure);

void getHospital(OnReply success, OnError failure);
void gethospitalBanner(OnReply success, OnError failure);
void hospital_banner_Insurance(OnReply success, OnError failure);

/// Keeps a copy of a granted reply. Off the hospital's Wi-Fi a refused one reaches success too.
void getServices(OnReply success, OnError failure);
/// The kept services reply; undefined when there is none.
QJsonValue getDataServicesByLocalData();
void updateDataServicesToLocalData(const QJsonValue& reply);

/// Keeps a granted reply in the local data cache.
void getHomeCategory(OnReply success, OnError failure);
void getQueueCallForStationId(const QString& stationId, OnReply success, OnError failure);
/// Success receives `result`.
void findAccompanyListSuccess(OnReply success, OnError failure);
/// Success receives `result`: the accompany service's web address.
void getNurseLoginAddressSuccess(OnReply success, OnError failure);

} // namespace HTTPRequest
