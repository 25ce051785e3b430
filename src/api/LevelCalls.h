#pragma once

#include "api/frame/Callbacks.h"

// The user's level, and the entries into the points activities.
namespace UQHealthRequest {

/// One entry for each level.
void getLevelRightsWithCompletion(Callback<const QJsonArray&> success, OnError failure);
void getUserLevelInfoWithCompletion(Callback<const QJsonValue&> success, OnError failure);
void getScoreBannerWithCompletion(Callback<const QJsonArray&> success, OnError failure);

} // namespace UQHealthRequest
