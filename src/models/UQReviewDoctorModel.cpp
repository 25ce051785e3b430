#include "models/UQReviewDoctorModel.h"

#include "Common/json/Readers.h"

UQReviewDoctorModel UQReviewDoctorModel::from(const QJsonValue& json)
{
    return {
        .reviewId = UQstringForKey(json, "id"),
        .reviewLevel = UQstringForKey(json, "level"),
        .reviewContent = UQstringForKey(json, "content"),
        .reviewDate = UQstringForKey(json, "date"),
        .reviewName = UQstringForKey(json, "name"),
        .reviewIsVisitDate = UQstringForKey(json, "last_days"),
    };
}
