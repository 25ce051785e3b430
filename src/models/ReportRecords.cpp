#include "models/ReportRecords.h"

#include "Common/json/Readers.h"

ZVHealthMyreportModel ZVHealthMyreportModel::from(const QJsonValue& json)
{
    return {.CheckTime = UQstringForKey(json, "reportDate"),
            .CheckID = UQstringForKey(json, "reportId"),
            .CheckObject = UQstringForKey(json, "reportName"),
            .Status = UQstringForKey(json, "status") == "已审核"};
}

ZVHospitalizedModel ZVHospitalizedModel::from(const QJsonValue& json)
{
    return {.Time = UQstringForKey(json, "date"),
            .ConsumeFee = centsForKey(json, "cost"),
            .BillId = UQstringForKey(json, "billId")};
}
