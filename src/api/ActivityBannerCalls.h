#pragma once

#include "api/frame/Callbacks.h"
#include "models/HomePageBannerItem.h"

/// The banners of promotions.
namespace HTTPRequest {

/// Hands on the newest of the banner entries as it came, since the home page keeps it so; an empty object
/// when there is none.
void getHotActivity(Callback<const QJsonObject&> success, OnError failure);
/// Hands on the whole granted reply.
void getLottery_activity(OnReply success, OnError failure);

/// These two hand on the whole granted reply.
void getFreeFifiActivity(OnReply success, OnError failure);
void getIntegralActivity(OnReply success, OnError failure);

// These hand on the banner entries.

void getHomeBigActivity(OnRecords<HomePageBannerItem> success, OnError failure);
/// The floating banner of the home page.
void getHomeSuspendBanner(OnRecords<HomePageBannerItem> success, OnError failure);

} // namespace HTTPRequest
