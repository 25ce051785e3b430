#pragma once

#include "api/frame/Callbacks.h"
#include "models/RecoveryPlanRecords.h"
#include "models/TodayPlan.h"

/// The calls of the recovery plans. The server knows the user from the request's headers, and days are
/// given as "yyyyMMdd".
namespace UQRecoveredPlanRequest {

// The plans on offer
void getAllDepartmentSuccess(OnRecords<UQRecoveredPlanMainCategoryModel> success, OnError failure);
void getPlanByDepartmentid(const QString& departmentId, OnRecords<UQRecoveredPlanMainCategoryModel> success,
                           OnError failure);
void getPlanDetailWithPlanid(int planId, Callback<const UQRecoveredPlanModel&> success, OnError failure);
void getSearchResultKeywords(const QString& keywords, int pageSize, int pageNo,
                             OnRecord<UQRecoveredPlanSearchPage> success, OnError failure);
/// Counts the opening of a plan that a search has found.
void updateSearchCount(const QString& planId, Action success, OnError failure);

// The user's own plan
void setStartPlanWithPlanID(const QString& planId, const QString& startDay, Action success, OnError failure);
void resetPlanTimeWithUplanID(const QString& uplanId, const QString& newDay, Action success, OnError failure);
void terminatePlanWithUplanID(const QString& uplanId, Action success, OnError failure);
void getHistoryPlansWithCompletion(Callback<const QList<UQRecoveredPlanModel>&> success, OnError failure);

// Its tasks
/// One day of the plan, counted from 1; today's when none is given.
void getTodayTaskWithDayDiff(std::optional<int> day, Callback<const UQRecoveredPlanDailyPlanModel&> success,
                             OnError failure);
void getTodayHealthPlanTaskSuccess(OnRecord<TodayPlan> success, OnError failure);
void getUnFinishTaskWithUplanID(const QString& uplanId,
                                Callback<const QList<UQRecoveredPlanItemModel>&> success, OnError failure);
void markTaskFinishedWithUplanID(const QString& uplanId, const QString& taskId, const QString& dayOrder,
                                 Action success, OnError failure);
/// The task's notes, as an HTML page.
void getTaskDetailWithTaskID(const QString& taskId, Callback<const QString&> success, OnError failure);

// Comments
void addPlanCommentWithContent(const QString& content, const QString& planId,
                               Callback<const UQRPCommentModel&> success, OnError failure);
/// The comments after the given one; the first page when that is empty.
void getPlanCommentListWithPlanID(const QString& planId, const QString& lastCommentId, int pageSize,
                                  Callback<const QList<UQRPCommentModel>&> success, OnError failure);

} // namespace UQRecoveredPlanRequest
