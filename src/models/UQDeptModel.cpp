#include "models/UQDeptModel.h"

#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"

namespace {
constexpr auto FollowedDepartmentKey = "quorinDepart";
}

UQDeptModel UQDeptModel::from(const QJsonValue& json)
{
    return {.dept_id = UQstringForKey(json, "dept_id"),
            .dept_name = UQstringForKey(json, "dept_name"),
            .parent_id = UQstringForKey(json, "parent_id"),
            .isdefault = boolForKey(json, "isdefault")};
}

std::optional<UQDeptModel> followedDepartment()
{
    const QJsonValue stored = PublicConfig::getDataServicesByLocalData(FollowedDepartmentKey);
    return stored.isObject() ? std::optional(UQDeptModel::from(stored)) : std::nullopt;
}

void followDepartment(const UQDeptModel& department)
{
    const QJsonObject archive{{"parent_id", department.parent_id},
                              {"dept_id", department.dept_id},
                              {"dept_name", department.dept_name}};
    PublicConfig::updateDataServicesToLocalData(archive, FollowedDepartmentKey);
}
