#pragma once

#include "api/frame/Callbacks.h"
#include "models/FetalMovementRecords.h"

/// The calls of the fetal-movement counter. The server knows the user from the request's headers.
namespace UQFMRequest {

/// A record always spans one hour, whenever the user stopped.
void saveFetalMovementRecordWithCount(int count, const QDateTime& startTime, Action success, OnError failure);
/// Pages count from 1.
void getFetalMovementRecordWithPageSize(int pageSize, int pageNo,
                                        Callback<const QList<UQFetalMovementModel>&> success,
                                        OnError failure);

/// Also schedules the notifications afresh from the settings.
void getFetalMovementRemindWithCompletion(Callback<const UQFMRemindModel&> success, OnError failure);
/// Schedules nothing: that is left to the caller.
void modifyFetalMovementRemind(const UQFMRemindModel& settings, Action success, OnError failure);

/// The id of the circle for expectant mothers.
void getYuMaQuanIdWithCompletion(Callback<qint64> success, OnError failure);

} // namespace UQFMRequest
