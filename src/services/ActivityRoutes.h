#pragma once

#include "models/HomePageBannerItem.h"

/// Where the banner of an activity leads, by its `cat_type`.
namespace ActivityRoutes {

enum class Reach {
    Everywhere,
    OutsideCommunity, ///< posts, circles and topics open nothing
};

/// Opens the target, if there is one, and reports the click in any case.
void open(const HomePageBannerItem& activity, Reach reach);

bool isWebPage(const HomePageBannerItem& activity);
/// The id of the first product; empty when there is none.
QString productId(const HomePageBannerItem& activity);

} // namespace ActivityRoutes
