#pragma once

#include "Common/http/RequestError.h"

/// The calls of the hospital guide. Success receives `result`; the guide's server may leave out the `code` of
/// a reply that it grants.
namespace MedicalGuideRequest {

/// The guide hospitals of a city; for the empty name the server picks the city.
void geJiuyiHosListRequestCityCode(const QString& cityName, OnReply success, OnError failure);
void gejiuyiHosinfoRequeststationId(const QString& stationId, OnReply success, OnError failure);
void searchJiuyiHosWord(const QString& word, const QString& cityName, int pageNo, int pageSize,
                        OnReply success, OnError failure);

} // namespace MedicalGuideRequest
