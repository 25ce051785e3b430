#pragma once

#include "api/frame/Callbacks.h"
#include "models/HomePageBannerItem.h"

/// The banners of promotions.
namespace HTTPRequest {

/// Hands on `result`, whose `banner` holds the entries: the home page keeps the newest as it came.
void getHotActivity(OnReply success, OnError failure);
/// Hands on the whole granted reply.
void getLottery_activity(OnReply success, OnError failure);

// These hand on the banner entries.

void getFreeFifiActivity(OnRecords<HomePageBannerItem> success, OnError failure);
void getIntegralActivity(OnRecords<HomePageBannerItem> success, OnError failure);
void getHomeBigActivity(OnRecords<HomePageBannerItem> success, OnError failure);
/// The floating banner of the home page.
void getHomeSuspendBanner(OnRecords<HomePageBannerItem> success, OnError failure);

} // namespace HTTPRequest
