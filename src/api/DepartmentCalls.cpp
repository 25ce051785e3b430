#include "api/DepartmentCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

void listDepartments(Call call, const UQDepartMentRequest::OnDepartments& success, const OnError& failure)
{
    call.refusal(serverMessageOrFault).records<UQDeptModel>(success, failure);
}

} // namespace

void UQDepartMentRequest::getCommenddeptListSuccess(OnDepartments success, OnError failure)
{
    listDepartments(get(Read, Base::Main, "treat/getCommenddeptList.json"), success, failure);
}

void UQDepartMentRequest::getTwodeptListSuccess(OnDepartments success, OnError failure)
{
    listDepartments(get(Read, Base::Main, "treat/getTwodeptList.json"), success, failure);
}

void UQDepartMentRequest::getUqdeptList(const QString& groupId, OnDepartments success, OnError failure)
{
    listDepartments(get(Read, Base::Main, "treat/getUqdeptList.json", {{"parent_id", groupId}}), success,
                    failure);
}

void UQDepartMentRequest::submitUqdeptId(const QString& deptId, Action success, OnError failure)
{
    get(Change, Base::Main, "treat/submitUqdept.json", {{"dept_id", deptId}}).done(success, failure);
}

void UQDepartMentRequest::findModuleByDeptId(const QString& deptId, OnModules success, OnError failure)
{
    get(Read, Base::Second, "module/findModuleByDept.json", {{"deptId", deptId}}).records(success, failure);
}

void UQDepartMentRequest::findAssociationModuleByModuleId(const QString& moduleId, OnModules success,
                                                          OnError failure)
{
    get(Read, Base::Second, "module/findAssociationModule.json", {{"moduleId", moduleId}})
        .records(success, failure);
}

void UQDepartMentRequest::getDeptId(const QString& deptId, const QString& isfrom, Callback<int> success,
                                    OnError failure)
{
    get(Read, Base::Main, "treat/getDeptId.json", {{"dept_id", deptId}, {"isfrom", isfrom}})
        .read([](const QJsonValue& result) { return intForKey(result, "id"); }, success, failure);
}
