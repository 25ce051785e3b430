#include "api/HealthPlanCalls.h"

#include "Common/Notifications.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

Action announcingChange(Action success)
{
    return {appLifetime(), [success] {
                Notifications::MyHealthPlansChange.post();
                success();
            }};
}

} // namespace

void UQHealthRequest::getHealthplanMylistPageSize(int pageSize, int pageNo, OnList success, OnError failure)
{
    get(Read, Base::Hospital, "healthplan/list_my.json", {{"pageSize", pageSize}, {"pageNo", pageNo}})
        .list(success, failure);
}

void UQHealthRequest::getHealthplanlist_allTagId(const QString& tagId, int pageSize, int pageNo,
                                                 OnList success, OnError failure)
{
    get(Read, Base::Hospital, "healthplan/list_all.json",
        {{"pageSize", pageSize}, {"pageNo", pageNo}, {"tag_id", tagId}})
        .list(success, failure);
}

void UQHealthRequest::gethealthplanTag_listSuccess(OnList success, OnError failure)
{
    get(Read, Base::Hospital, "healthplan/tag_list.json").refusal("获取服务列表失败").list(success, failure);
}

void UQHealthRequest::getHealthplantask_infoId(const QString& planId, OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "healthplan/plan_info.json", {{"id", planId}}).result(success, failure);
}

void UQHealthRequest::getHealthplanAdd_joinId(const QString& planId, Action success, OnError failure)
{
    get(Change, Base::Hospital, "healthplan/add_join.json", {{"id", planId}})
        .done(announcingChange(success), failure);
}

void UQHealthRequest::getHealthplanRemove_joinId(const QString& planId, Action success, OnError failure)
{
    get(Change, Base::Hospital, "healthplan/remove_join.json", {{"id", planId}})
        .done(announcingChange(success), failure);
}

void UQHealthRequest::healthplanFinishId(const QString& planId, Action success, OnError failure)
{
    get(Change, Base::Hospital, "healthplan/finish.json", {{"id", planId}}).done(success, failure);
}
