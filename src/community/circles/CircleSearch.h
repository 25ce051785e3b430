#pragma once

#include "routes/InfoRoutes.h"
#include "routes/Routes.h"

/// Lays the search for posts and circles over a page. It closes itself, and tells of that in `cancelled`.
inline Page* openCircleSearch(Page& opener, Action cancelled = {})
{
    const routes::HealthSearch search{.healthSearchType = routes::HealthSearch::Kind::PostsAndCircles,
                                      .cancelBtnClick = std::move(cancelled)};
    return opener.embed(routes::make(search), opener.bounds());
}
