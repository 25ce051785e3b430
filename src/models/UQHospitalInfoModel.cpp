#include "models/UQHospitalInfoModel.h"

#include "Common/json/Readers.h"

UQHospitalInfoModel UQHospitalInfoModel::from(const QJsonValue& json)
{
    return {.hospital_name = UQstringForKey(json, "hospital_name"), .h5_url = UQstringForKey(json, "h5_url")};
}
