#include "models/UQDepartmentModel.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQDepartmentModel UQDepartmentModel::from(const QJsonValue& json)
{
    return {.Title = UQstringForKey(json, "name"), .DepartMentId = UQstringForKey(json, "code")};
}

UQDepartmentParentModel UQDepartmentParentModel::from(const QJsonValue& json)
{
    return {.ParentDepartName = UQstringForKey(json, "name"),
            .childList = recordsFrom<UQDepartmentModel>(json["list"])};
}
