#pragma once

#include "api/frame/Callbacks.h"

/// The banners of promotions.
namespace HTTPRequest {

// These three hand on `result`, whose `banner` holds the entries.

void getHotActivity(OnReply success, OnError failure);
void getFreeFifiActivity(OnReply success, OnError failure);
void getIntegralActivity(OnReply success, OnError failure);
/// Hands on the whole granted reply.
void getLottery_activity(OnReply success, OnError failure);

// These two hand on the banner entries.

void getHomeBigActivity(OnList success, OnError failure);
/// The floating banner of the home page.
void getHomeSuspendBanner(OnList success, OnError failure);

} // namespace HTTPRequest
