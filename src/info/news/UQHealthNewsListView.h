#pragma once

#include "models/UQHealthHomeModel.h"
#include "ui/lists/PagedList.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// The articles under one news title.
class UQHealthNewsListView : public ZVViewWithPullRefresh {
public:
    static inline const QString Recommended = "推荐";
    static inline const QString Newest = "最新";

    explicit UQHealthNewsListView(const Frame& frame);

    /// Starts over with the articles of this title.
    void refreshView(const QString& title);

    /// The first page is being asked for, whatever the cause.
    Action onReload;

private:
    void request(const PageLoad<UQHealthHomeModel>& page);
    void open(const UQHealthHomeModel& article);

    QString keyword;
    PagedList<UQHealthHomeModel> articles;
};
