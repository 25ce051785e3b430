#include "guide/MedicalGuideRequest.h"

#include "api/frame/Call.h"

using namespace api;

void MedicalGuideRequest::geJiuyiHosListRequestCityCode(const QString& cityName,
                                                        OnRecord<MedicalGuideHospitalModel> success,
                                                        OnError failure)
{
    get(Read, Base::Main, "treat/jiuyiHosList.json", {{"sn", Current::LastSerial}, {"city_name", cityName}})
        .acceptingMissingCode()
        .record(success, failure);
}

void MedicalGuideRequest::gejiuyiHosinfoRequeststationId(const QString& stationId,
                                                         OnRecord<MedicalGuideHome> success, OnError failure)
{
    get(Read, Base::Main, "treat/jiuyiHosinfo.json", {{"station_id", stationId}})
        .acceptingMissingCode()
        .record(success, failure);
}

void MedicalGuideRequest::searchJiuyiHosWord(const QString& word, const QString& cityName, int pageNo,
                                             int pageSize, OnRecords<MedicalGuideHospitalCommModel> success,
                                             OnError failure)
{
    get(Read, Base::Main, "treat/searchJiuyiHos.json",
        {{"pageNo", pageNo}, {"pageSize", pageSize}, {"word", word}, {"city_name", cityName}})
        .acceptingMissingCode()
        .records(success, failure);
}
