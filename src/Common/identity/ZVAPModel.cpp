#include "Common/identity/ZVAPModel.h"

#include "Common/json/Readers.h"

bool isPartnerHospitalSerial(const QString& serial)
{
    return serial.size() == NoAccessPointSerial.size() && serial.front() >= '3' && serial.front() <= '9';
}

void ZVAPModel::setValueWithDic(const QJsonValue& dic)
{
    const ZVAPModel defaults;
    const auto textOr = [&](const QString& key, const QString& fallback) {
        const QString text = UQstringForKey(dic, key);
        return text.isEmpty() ? fallback : text;
    };
    area_code = UQstringForKey(dic, "area_code");
    city_code = UQstringForKey(dic, "city_code");
    biz_code = textOr("biz_code", defaults.biz_code);
    station_name = UQstringForKey(dic, "station_name");
    ap_sn = textOr("ap_sn", defaults.ap_sn);
    province_code = UQstringForKey(dic, "province_code");
    station_id = UQstringForKey(dic, "station_id");
}

ZVAPModel ZVAPJsonToAPModel(const QJsonValue& dic)
{
    ZVAPModel model;
    model.setValueWithDic(dic);
    return model;
}
