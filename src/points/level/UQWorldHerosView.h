#pragma once

#include "ui/lists/ZVViewWithPullRefresh.h"

#include <QJsonObject>

/// The heroes' ranking, twenty a page; it loads its first page as soon as it is made.
class UQWorldHerosView : public ZVViewWithPullRefresh {
public:
    explicit UQWorldHerosView(const Frame& frame);

private:
    PagedList<QJsonObject> heroes;
};
