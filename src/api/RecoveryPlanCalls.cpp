#include "api/RecoveryPlanCalls.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

Call planCall(Effect effect, const QString& file, const Fields& query = {})
{
    return get(effect, Base::Plan, file, query).refusal(serverMessageOrFault).textCodeOnly();
}

} // namespace

namespace UQRecoveredPlanRequest {

void getAllDepartmentSuccess(OnRecords<UQRecoveredPlanMainCategoryModel> success, OnError failure)
{
    planCall(Read, "getAllDepartment.json").records(success, failure);
}

void getPlanByDepartmentid(const QString& departmentId, OnRecords<UQRecoveredPlanMainCategoryModel> success,
                           OnError failure)
{
    planCall(Read, "getPlanByDepartmentid.json", {{"departmentid", departmentId}}).records(success, failure);
}

void getPlanDetailWithPlanid(int planId, Callback<const UQRecoveredPlanModel&> success, OnError failure)
{
    planCall(Read, "getPlanDetial.json", {{"planid", planId}}).record(success, failure);
}

void getSearchResultKeywords(const QString& keywords, int pageSize, int pageNo,
                             OnRecord<UQRecoveredPlanSearchPage> success, OnError failure)
{
    planCall(Read, "getSearchResult.json",
             {{"keywords", keywords}, {"pageSize", pageSize}, {"pageNo", pageNo}})
        .record(success, failure);
}

void updateSearchCount(const QString& planId, Action success, OnError failure)
{
    planCall(Change, "updateSearchCount.json", {{"planid", planId.isEmpty() ? "0" : planId}})
        .done(success, failure);
}

void setStartPlanWithPlanID(const QString& planId, const QString& startDay, Action success, OnError failure)
{
    planCall(Change, "saveUserHealthPlan.json", {{"planid", planId}, {"starttime", startDay}})
        .done(success, failure);
}

void resetPlanTimeWithUplanID(const QString& uplanId, const QString& newDay, Action success, OnError failure)
{
    planCall(Change, "resetUserPlanTime.json", {{"uplanid", uplanId}, {"newdate", newDay}})
        .done(success, failure);
}

void terminatePlanWithUplanID(const QString& uplanId, Action success, OnError failure)
{
    planCall(Change, "terminatePlan.json", {{"uplanid", uplanId}}).done(success, failure);
}

void getHistoryPlansWithCompletion(Callback<const QList<UQRecoveredPlanModel>&> success, OnError failure)
{
    planCall(Read, "getUserHistoryHealthPlan.json").records(success, failure);
}

void getTodayTaskWithDayDiff(std::optional<int> day, Callback<const UQRecoveredPlanDailyPlanModel&> success,
                             OnError failure)
{
    planCall(Read, "getUserHealthPlanTask.json", day ? Fields{{"daydiff", *day}} : Fields())
        .record(success, failure);
}

void getTodayHealthPlanTaskSuccess(OnRecord<TodayPlan> success, OnError failure)
{
    planCall(Read, "getTodayHealthPlanTask.json").record(success, failure);
}

void getUnFinishTaskWithUplanID(const QString& uplanId,
                                Callback<const QList<UQRecoveredPlanItemModel>&> success, OnError failure)
{
    planCall(Read, "getHistoryNotFinishTask.json", {{"uplanid", uplanId}}).records(success, failure);
}

void markTaskFinishedWithUplanID(const QString& uplanId, const QString& taskId, const QString& dayOrder,
                                 Action success, OnError failure)
{
    planCall(Change, "markFinish.json", {{"uplanid", uplanId}, {"taskid", taskId}, {"dayorder", dayOrder}})
        .done(success, failure);
}

void getTaskDetailWithTaskID(const QString& taskId, Callback<const QString&> success, OnError failure)
{
    planCall(Read, "getTaskDetail.json", {{"taskid", taskId}})
        .read([](const QJsonValue& page) { return page.toString(); }, success, failure);
}

void addPlanCommentWithContent(const QString& content, const QString& planId,
                               Callback<const UQRPCommentModel&> success, OnError failure)
{
    planCall(Change, "addPlanComment.json", {{"comment", content}, {"planid", planId}})
        .record(success, failure);
}

void getPlanCommentListWithPlanID(const QString& planId, const QString& lastCommentId, int pageSize,
                                  Callback<const QList<UQRPCommentModel>&> success, OnError failure)
{
    Fields query{{"planid", planId}, {"slide", "1"}, {"pageSize", pageSize}};
    if (!lastCommentId.isEmpty())
        query.append({"id", lastCommentId});
    planCall(Read, "getPlanCommentList.json", query).records(success, failure);
}

} // namespace UQRecoveredPlanRequest
