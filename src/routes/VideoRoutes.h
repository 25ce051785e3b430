#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQMovieMainViewController.
struct VideoChannel {};

/// ZVMovieCatViewController.
struct VideoCategory {
    QString catId;
    QString title;
};

/// ZVMovieDetailViewNewController.
struct Video {
    QString id;
};

} // namespace routes
