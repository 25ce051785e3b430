#pragma once

#include "routes/InfoRoutes.h"

/// What sets one kind of search apart.
struct SearchArea {
    static constexpr auto SymptomsAndNews = "06";
    static constexpr auto RecoveryPlans = "15";

    QString placeholder;
    /// The server's code for the area; suggestions, hot words and history are kept under it.
    QString product_type;

    static SearchArea of(routes::HealthSearch::Kind kind);
};
