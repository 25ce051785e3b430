#pragma once

#include "api/frame/Callbacks.h"
#include "models/HealthCentreRecords.h"

// The user's level, and the entries into the points activities.
namespace UQHealthRequest {

/// One entry for each level.
void getLevelRightsWithCompletion(OnRecords<UQLevelRight> success, OnError failure);
void getUserLevelInfoWithCompletion(OnRecord<UQUserLevel> success, OnError failure);
/// The tools of the points mall.
void getScoreBannerWithCompletion(OnRecords<AwardEntry> success, OnError failure);

} // namespace UQHealthRequest
