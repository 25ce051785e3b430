#pragma once

#include "api/frame/Callbacks.h"
#include "api/frame/Completion.h"

// The user's level, and the entries into the points activities.
namespace UQHealthRequest {

/// One entry for each level.
void getLevelRightsWithCompletion(Completion<const QJsonArray&> completion);
void getUserLevelInfoWithCompletion(Completion<const QJsonValue&> completion);
void getScoreBannerWithCompletion(Completion<const QJsonArray&> completion);

} // namespace UQHealthRequest
