#pragma once

#include "api/frame/Callbacks.h"
#include "api/frame/Completion.h"
#include "models/RecoveryPlanRecords.h"

/// The calls of the recovery plans. The server knows the user from the request's headers, and days are
/// given as "yyyyMMdd".
namespace UQRecoveredPlanRequest {

// The plans on offer
void getAllDepartmentSuccess(OnList success, OnError failure);
void getPlanByDepartmentid(const QString& departmentId, OnList success, OnError failure);
void getPlanDetailWithPlanid(int planId, Completion<const UQRecoveredPlanModel&> completion);
/// Success receives {"results", "totalCount"}.
void getSearchResultKeywords(const QString& keywords, int pageSize, int pageNo, OnReply success,
                             OnError failure);
/// Counts the opening of a plan that a search has found.
void updateSearchCount(const QString& planId, Action success, OnError failure);

// The user's own plan
void setStartPlanWithPlanID(const QString& planId, const QString& startDay, Completion<> completion);
void resetPlanTimeWithUplanID(const QString& uplanId, const QString& newDay, Completion<> completion);
void terminatePlanWithUplanID(const QString& uplanId, Completion<> completion);
void getHistoryPlansWithCompletion(Completion<const QList<UQRecoveredPlanModel>&> completion);

// Its tasks
/// One day of the plan, counted from 1; today's when none is given.
void getTodayTaskWithDayDiff(std::optional<int> day,
                             Completion<const UQRecoveredPlanDailyPlanModel&> completion);
/// Success receives {"planid", "uplanid", "notFinishTaskList"}.
void getTodayHealthPlanTaskSuccess(OnReply success, OnError failure);
void getUnFinishTaskWithUplanID(const QString& uplanId,
                                Completion<const QList<UQRecoveredPlanItemModel>&> completion);
void markTaskFinishedWithUplanID(const QString& uplanId, const QString& taskId, const QString& dayOrder,
                                 Completion<> completion);
/// The task's notes, as an HTML page.
void getTaskDetailWithTaskID(const QString& taskId, Completion<const QString&> completion);

// Comments
void addPlanCommentWithContent(const QString& content, const QString& planId,
                               Completion<const UQRPCommentModel&> completion);
/// The comments after the given one; the first page when that is empty.
void getPlanCommentListWithPlanID(const QString& planId, const QString& lastCommentId, int pageSize,
                                  Completion<const QList<UQRPCommentModel>&> completion);

} // namespace UQRecoveredPlanRequest
