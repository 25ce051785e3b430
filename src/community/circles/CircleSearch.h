#pragma once

#include "routes/InfoRoutes.h"
#include "routes/Routes.h"
#include "ui/page/ZVSuperViewController.h"

/// Lays the search for posts and circles over a page. It closes itself, and tells of that in `cancelled`.
inline Page* openCircleSearch(ZVSuperViewController& opener, Action cancelled = {})
{
    const routes::HealthSearch search{.healthSearchType = routes::HealthSearch::Kind::PostsAndCircles,
                                      .cancelBtnClick = std::move(cancelled)};
    return opener.layOver(routes::make(search));
}
