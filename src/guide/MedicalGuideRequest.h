#pragma once

#include "Common/http/RequestError.h"
#include "api/frame/Callbacks.h"
#include "guide/MedicalGuideRecords.h"
#include "models/GuideHospitalRecords.h"

/// The calls of the hospital guide. The guide's server may leave out the `code` of a reply that it grants.
namespace MedicalGuideRequest {

/// The guide hospitals of a city; for the empty name the server picks the city.
void geJiuyiHosListRequestCityCode(const QString& cityName, OnRecord<MedicalGuideHospitalModel> success,
                                   OnError failure);
void gejiuyiHosinfoRequeststationId(const QString& stationId, OnRecord<MedicalGuideHome> success,
                                    OnError failure);
void searchJiuyiHosWord(const QString& word, const QString& cityName, int pageNo, int pageSize,
                        OnRecords<MedicalGuideHospitalCommModel> success, OnError failure);

} // namespace MedicalGuideRequest
