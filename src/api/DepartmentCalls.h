#pragma once

#include "api/frame/Callbacks.h"
#include "api/frame/Completion.h"
#include "models/UQDeptModel.h"

/// The application's own catalogue of departments, and what is recommended for each.
namespace UQDepartMentRequest {

using OnDepartments = Completion<const QList<UQDeptModel>&>;

/// The few that a newcomer is offered.
void getCommenddeptListSuccess(OnDepartments completion);
/// The groups.
void getTwodeptListSuccess(OnDepartments completion);
void getUqdeptList(const QString& groupId, OnDepartments completion);

// These hand on the reply untested.

/// Tells the server which department the user follows.
void submitUqdeptId(const QString& deptId, OnReply success, OnError failure);
void findModuleByDeptId(const QString& deptId, OnReply success, OnError failure);
void findAssociationModuleByModuleId(const QString& moduleId, OnReply success, OnError failure);
/// `result.id` is the department's id in another feature: `isfrom` "2" the encyclopaedia, "3" examinations.
void getDeptId(const QString& deptId, const QString& isfrom, OnReply success, OnError failure);

} // namespace UQDepartMentRequest
