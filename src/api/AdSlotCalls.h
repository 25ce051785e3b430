#pragma once

#include "api/frame/Callbacks.h"
#include "models/HomePageBannerItem.h"
#include "models/UQAdvModel.h"

// Advertising slots and the blacklist of web addresses.

namespace UQHomeRequest {

void getHomePopAdSuccess(OnRecords<HomePageBannerItemExtAdversiong> success, OnError failure);
/// The home page's top banner.
void getHomeAdsSuccess(OnRecords<UQAdvModel> success, OnError failure);

} // namespace UQHomeRequest

namespace UQHTTPRequest {

/// The entries of one slot, in the order in which they are to be tried.
void getUQDAdvId(const QString& positionId, OnRecords<UQAdvModel> success, OnError failure);
/// The addresses that web pages must not load.
void requestBackList(OnList success, OnError failure);
/// Success receives `result`.
void getHomeAdListSuccess(OnReply success, OnError failure);

} // namespace UQHTTPRequest
