#include "guide/directory/OfficeStaffModel.h"

#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "guide/directory/OfficeStaffRequest.h"
#include "models/UQDeptModel.h"

namespace {

constexpr auto CacheEntry = "OfficeStaffModel";

constexpr std::pair<const char*, QString OfficeStaffModel::*> SavedTexts[] = {
    {"cityName", &OfficeStaffModel::cityName},
    {"cityCode", &OfficeStaffModel::cityCode},
    {"provName", &OfficeStaffModel::provName},
    {"provCode", &OfficeStaffModel::provCode},
    {"parentDeptId", &OfficeStaffModel::parentDeptId},
    {"parentDeptName", &OfficeStaffModel::parentDeptName},
    {"deptId", &OfficeStaffModel::deptId},
    {"deptName", &OfficeStaffModel::deptName},
    {"hospitalName", &OfficeStaffModel::hospitalName},
    {"stationId", &OfficeStaffModel::stationId},
};

} // namespace

OfficeStaffModel OfficeStaffModel::saved()
{
    const QJsonValue entry = PublicConfig::getDataServicesByLocalData(CacheEntry);
    OfficeStaffModel choice;
    for (const auto& [key, text] : SavedTexts)
        choice.*text = UQstringForKey(entry, key);
    return choice;
}

void OfficeStaffModel::save() const
{
    QJsonObject entry;
    for (const auto& [key, text] : SavedTexts)
        entry[key] = this->*text;
    PublicConfig::updateDataServicesToLocalData(entry, CacheEntry);
}

void OfficeStaffModel::startWith(const std::optional<UQDeptModel>& followed)
{
    if (!followed || followed->dept_name.isEmpty() || followed->dept_name == AnyDepartment) {
        deptName = OfficeStaffRequest::DefaultDepartment;
        return;
    }
    deptName = followed->dept_name;
    deptId = followed->dept_id;
    parentDeptId = followed->parent_id;
}
