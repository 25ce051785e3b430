#include "models/DoctorRecords.h"

#include "Common/json/Readers.h"

UQDepartmentDoctorModel UQDepartmentDoctorModel::from(const QJsonValue& json)
{
    return {
        .DoctorId = UQstringForKey(json, "code"),
        .DoctorName = UQstringForKey(json, "name"),
        .DoctorPhoto = UQstringForKey(json, "img_url"),
        .DoctorPost = UQstringForKey(json, "post"),
        .DocStatus = UQstringForKey(json, "hao_type"),
        .DoctorSkilled = UQstringForKey(json, "skill"),
        .visitTime = UQstringForKey(json, "date"),
        .DepartMentId = UQstringForKey(json, "depid"),
    };
}

UQGHDoctorDesModel UQGHDoctorDesModel::from(const QJsonValue& json)
{
    if (!json.isObject())
        return {};
    return {
        .Name = UQstringForKey(json, "name"),
        .ImgUrl = UQstringForKey(json, "img_url"),
        .HosName = UQstringForKey(json, "hos_name"),
        .Department = UQstringForKey(json, "department"),
        .Skill = UQstringForKey(json, "skill", "暂无"),
        .Post = UQstringForKey(json, "post"),
        .Description = UQstringForKey(json, "description", "暂无"),
    };
}

UQReviewLevelCountModel UQReviewLevelCountModel::from(const QJsonValue& json)
{
    return {
        .reviewCount = UQstringForKey(json, "count"),
        .reviewLevel = UQstringForKey(json, "level"),
    };
}
