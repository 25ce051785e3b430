#include "plans/UQRecoveredPlanRequest.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

Call planCall(const QString& file, const Fields& query = {})
{
    return get(Base::Plan, file, query).refusal(serverMessageOrFault).textCodeOnly();
}

} // namespace

namespace UQRecoveredPlanRequest {

void getAllDepartmentSuccess(OnList success, OnError failure)
{
    planCall("getAllDepartment.json").list(success, failure);
}

void getPlanByDepartmentid(const QString& departmentId, OnList success, OnError failure)
{
    planCall("getPlanByDepartmentid.json", {{"departmentid", departmentId}}).list(success, failure);
}

void getPlanDetailWithPlanid(int planId, Completion<const UQRecoveredPlanModel&> completion)
{
    planCall("getPlanDetial.json", {{"planid", planId}}).record(succeeding(completion), failing(completion));
}

void getSearchResultKeywords(const QString& keywords, int pageSize, int pageNo, OnReply success,
                             OnError failure)
{
    planCall("getSearchResult.json", {{"keywords", keywords}, {"pageSize", pageSize}, {"pageNo", pageNo}})
        .result(success, failure);
}

void updateSearchCount(const QString& planId, Action success, OnError failure)
{
    planCall("updateSearchCount.json", {{"planid", planId.isEmpty() ? "0" : planId}}).done(success, failure);
}

void setStartPlanWithPlanID(const QString& planId, const QString& startDay, Completion<> completion)
{
    planCall("saveUserHealthPlan.json", {{"planid", planId}, {"starttime", startDay}})
        .done(succeeding(completion), failing(completion));
}

void resetPlanTimeWithUplanID(const QString& uplanId, const QString& newDay, Completion<> completion)
{
    planCall("resetUserPlanTime.json", {{"uplanid", uplanId}, {"newdate", newDay}})
        .done(succeeding(completion), failing(completion));
}

void terminatePlanWithUplanID(const QString& uplanId, Completion<> completion)
{
    planCall("terminatePlan.json", {{"uplanid", uplanId}}).done(succeeding(completion), failing(completion));
}

void getHistoryPlansWithCompletion(Completion<const QList<UQRecoveredPlanModel>&> completion)
{
    planCall("getUserHistoryHealthPlan.json").records(succeeding(completion), failing(completion));
}

void getTodayTaskWithDayDiff(std::optional<int> day,
                             Completion<const UQRecoveredPlanDailyPlanModel&> completion)
{
    planCall("getUserHealthPlanTask.json", day ? Fields{{"daydiff", *day}} : Fields())
        .record(succeeding(completion), failing(completion));
}

void getTodayHealthPlanTaskSuccess(OnReply success, OnError failure)
{
    planCall("getTodayHealthPlanTask.json").result(success, failure);
}

void getUnFinishTaskWithUplanID(const QString& uplanId,
                                Completion<const QList<UQRecoveredPlanItemModel>&> completion)
{
    planCall("getHistoryNotFinishTask.json", {{"uplanid", uplanId}})
        .records(succeeding(completion), failing(completion));
}

void markTaskFinishedWithUplanID(const QString& uplanId, const QString& taskId, const QString& dayOrder,
                                 Completion<> completion)
{
    planCall("markFinish.json", {{"uplanid", uplanId}, {"taskid", taskId}, {"dayorder", dayOrder}})
        .done(succeeding(completion), failing(completion));
}

void getTaskDetailWithTaskID(const QString& taskId, Completion<const QString&> completion)
{
    planCall("getTaskDetail.json", {{"taskid", taskId}})
        .read([](const QJsonValue& page) { return page.toString(); }, succeeding(completion),
              failing(completion));
}

void addPlanCommentWithContent(const QString& content, const QString& planId,
                               Completion<const UQRPCommentModel&> completion)
{
    planCall("addPlanComment.json", {{"comment", content}, {"planid", planId}})
        .record(succeeding(completion), failing(completion));
}

void getPlanCommentListWithPlanID(const QString& planId, const QString& lastCommentId, int pageSize,
                                  Completion<const QList<UQRPCommentModel>&> completion)
{
    Fields query{{"planid", planId}, {"slide", "1"}, {"pageSize", pageSize}};
    if (!lastCommentId.isEmpty())
        query.append({"id", lastCommentId});
    planCall("getPlanCommentList.json", query).records(succeeding(completion), failing(completion));
}

} // namespace UQRecoveredPlanRequest
