#pragma once

#include "api/frame/Completion.h"
#include "tools/fetal/FetalMovementRecords.h"

/// The calls of the fetal-movement counter. The server knows the user from the request's headers.
namespace UQFMRequest {

/// A record always spans one hour, whenever the user stopped.
void saveFetalMovementRecordWithCount(int count, const QDateTime& startTime, Completion<> completion);
/// Pages count from 1.
void getFetalMovementRecordWithPageSize(int pageSize, int pageNo,
                                        Completion<const QList<UQFetalMovementModel>&> completion);

/// Also schedules the notifications afresh from the settings.
void getFetalMovementRemindWithCompletion(Completion<const UQFMRemindModel&> completion);
/// Schedules nothing: that is left to the caller.
void modifyFetalMovementRemind(const UQFMRemindModel& settings, Completion<> completion);

/// The id of the circle for expectant mothers.
void getYuMaQuanIdWithCompletion(Completion<qint64> completion);

} // namespace UQFMRequest
