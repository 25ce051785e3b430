#include "records/reports/ReportPatientRecord.h"

#include "Common/json/Readers.h"

ReportPatient ReportPatient::from(const QJsonValue& json)
{
    return {UQstringForKey(json, "trueName"), UQstringForKey(json, "cid")};
}

QJsonObject ReportPatient::json() const
{
    return {{"trueName", trueName}, {"cid", cid}};
}
