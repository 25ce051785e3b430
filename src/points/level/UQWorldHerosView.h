#pragma once

#include "models/HealthCentreRecords.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// The heroes' ranking, twenty a page; it loads its first page as soon as it is made.
class UQWorldHerosView : public ZVViewWithPullRefresh {
public:
    explicit UQWorldHerosView(const Frame& frame);

private:
    PagedList<UQWorldHero> heroes;
};
