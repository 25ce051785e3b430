#pragma once

#include "models/HomePageBannerItem.h"
#include "models/PushMessage.h"

#include <optional>

class Page;

/// From a push message or a banner to the page that it leads to.
namespace PublicConfig {

/// A new web page or video page for the caller to push; none for any other message.
Page* getViewControl(const PushMessage& message);

/// Opens the banner's web page or video category, if it has one.
void pushVCByHomePageBanner(const HomePageBannerItem& banner);
/// A new page for a web banner; none for any other.
Page* getVCByHomePageModel(const HomePageBannerItem& banner);

/// Keeps the first message of this run.
void setFirstPushVCData(const PushMessage& message);
std::optional<PushMessage> getFirstPushVCData();

} // namespace PublicConfig
