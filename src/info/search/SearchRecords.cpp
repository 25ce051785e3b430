#include "info/search/SearchRecords.h"

#include "Common/json/Readers.h"

UQHealthSearchCommonModel UQHealthSearchCommonModel::from(const QJsonValue& json)
{
    return {.Id = UQstringForKey(json, "id"), .title = UQstringForKey(json, "title")};
}
