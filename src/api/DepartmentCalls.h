#pragma once

#include "api/frame/Callbacks.h"
#include "models/UQDeptModel.h"
#include "models/UQHomeModuleModel.h"

/// The application's own catalogue of departments, and what is recommended for each.
namespace UQDepartMentRequest {

using OnDepartments = OnRecords<UQDeptModel>;
using OnModules = OnRecords<UQHomeModuleModel>;

/// The few that a newcomer is offered.
void getCommenddeptListSuccess(OnDepartments success, OnError failure);
/// The groups.
void getTwodeptListSuccess(OnDepartments success, OnError failure);
void getUqdeptList(const QString& groupId, OnDepartments success, OnError failure);

/// Tells the server which department the user follows.
void submitUqdeptId(const QString& deptId, Action success, OnError failure);
void findModuleByDeptId(const QString& deptId, OnModules success, OnError failure);
void findAssociationModuleByModuleId(const QString& moduleId, OnModules success, OnError failure);
/// The department's id in another feature: `isfrom` "2" the encyclopaedia, "3" examinations.
void getDeptId(const QString& deptId, const QString& isfrom, Callback<int> success, OnError failure);

} // namespace UQDepartMentRequest
