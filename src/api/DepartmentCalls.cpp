#include "api/DepartmentCalls.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

void listDepartments(Call call, const UQDepartMentRequest::OnDepartments& completion)
{
    call.refusal(serverMessageOrFault).records<UQDeptModel>(succeeding(completion), failing(completion));
}

} // namespace

void UQDepartMentRequest::getCommenddeptListSuccess(OnDepartments completion)
{
    listDepartments(get(Base::Main, "treat/getCommenddeptList.json"), completion);
}

void UQDepartMentRequest::getTwodeptListSuccess(OnDepartments completion)
{
    listDepartments(get(Base::Main, "treat/getTwodeptList.json"), completion);
}

void UQDepartMentRequest::getUqdeptList(const QString& groupId, OnDepartments completion)
{
    listDepartments(get(Base::Main, "treat/getUqdeptList.json", {{"parent_id", groupId}}), completion);
}

void UQDepartMentRequest::submitUqdeptId(const QString& deptId, OnReply success, OnError failure)
{
    get(Base::Main, "treat/submitUqdept.json", {{"dept_id", deptId}}).raw(success, failure);
}

void UQDepartMentRequest::findModuleByDeptId(const QString& deptId, OnReply success, OnError failure)
{
    get(Base::Second, "module/findModuleByDept.json", {{"deptId", deptId}}).raw(success, failure);
}

void UQDepartMentRequest::findAssociationModuleByModuleId(const QString& moduleId, OnReply success,
                                                          OnError failure)
{
    get(Base::Second, "module/findAssociationModule.json", {{"moduleId", moduleId}}).raw(success, failure);
}

void UQDepartMentRequest::getDeptId(const QString& deptId, const QString& isfrom, OnReply success,
                                    OnError failure)
{
    get(Base::Main, "treat/getDeptId.json", {{"dept_id", deptId}, {"isfrom", isfrom}}).raw(success, failure);
}
