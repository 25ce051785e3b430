#include "guide/MedicalGuideRequest.h"

#include "api/frame/Call.h"

using namespace api;

void MedicalGuideRequest::geJiuyiHosListRequestCityCode(const QString& cityName, OnReply success,
                                                        OnError failure)
{
    get(Base::Main, "treat/jiuyiHosList.json", {{"sn", Current::LastSerial}, {"city_name", cityName}})
        .acceptingMissingCode()
        .result(success, failure);
}

void MedicalGuideRequest::gejiuyiHosinfoRequeststationId(const QString& stationId, OnReply success,
                                                         OnError failure)
{
    get(Base::Main, "treat/jiuyiHosinfo.json", {{"station_id", stationId}})
        .acceptingMissingCode()
        .result(success, failure);
}

void MedicalGuideRequest::searchJiuyiHosWord(const QString& word, const QString& cityName, int pageNo,
                                             int pageSize, OnReply success, OnError failure)
{
    get(Base::Main, "treat/searchJiuyiHos.json",
        {{"pageNo", pageNo}, {"pageSize", pageSize}, {"word", word}, {"city_name", cityName}})
        .acceptingMissingCode()
        .result(success, failure);
}
