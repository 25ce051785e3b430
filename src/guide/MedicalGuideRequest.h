#pragma once

#include "Common/http/RequestError.h"

/// The calls of the hospital guide. Success receives the whole reply, granted or not.
namespace MedicalGuideRequest {

/// The guide hospitals of a city; for the empty name the server picks the city.
void geJiuyiHosListRequestCityCode(const QString& cityName, OnReply success, OnError failure);
void gejiuyiHosinfoRequeststationId(const QString& stationId, OnReply success, OnError failure);
void searchJiuyiHosWord(const QString& word, const QString& cityName, int pageNo, int pageSize,
                        OnReply success, OnError failure);

} // namespace MedicalGuideRequest
