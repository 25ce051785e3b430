#include "models/UQSubcribeInfoModel.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQSubcribeInfoModel UQSubcribeInfoModel::from(const QJsonValue& json)
{
    return {
        .hosName = UQstringForKey(json, "hos_name"),
        .departName = UQstringForKey(json, "department"),
        .registerType = UQstringForKey(json, "type"),
        .subStatus = UQstringForKey(json, "status"),
        .visitNo = UQstringForKey(json, "no"),
        .visitTime = UQstringForKey(json, "date_time"),
        .visitCost = UQstringForKey(json, "cost"),
        .patientName = UQstringForKey(json, "patient_name"),
        .ReservationId = UQstringForKey(json, "yuyue_id"),
        .getNoPasswd = UQstringForKey(json, "pwd"),
        .visitAddress = UQstringForKey(json, "place"),
        .cerID = UQstringForKey(json, "id_no"),
        .phone = UQstringForKey(json, "phone"),
        .visitType = UQstringForKey(json, "visit_type"),
        .canCancel = UQstringForKey(json, "can_cancel"),
        .isRead = UQstringForKey(json, "new_read"),
        .deptCode = UQstringForKey(json, "dept_code"),
        .docCode = UQstringForKey(json, "doc_code"),
        .canReview = UQstringForKey(json, "canReview"),
        .docName = UQstringForKey(json, "doc_name"),
        .detail_url = UQstringForKey(json, "detail_url"),
        .hospital_comment_url = UQstringForKey(json, "hospital_comment_url"),
        .activity_img_url = UQstringForKey(json, "activity_img_url"),
        .activity_url_type = intForKey(json, "activity_url_type"),
        .activity_h5_url = UQstringForKey(json, "activity_h5_url"),
        .healthZXList = recordsFrom<UQHealthHomeModel>(json["information_list"]),
    };
}
