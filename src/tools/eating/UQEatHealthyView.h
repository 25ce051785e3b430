#pragma once

#include "models/EatHealthyRecords.h"
#include "ui/lists/PagedList.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// The columns of healthy eating, one banner each; a tap opens the column.
class UQEatHealthyView : public ZVViewWithPullRefresh {
public:
    static qreal rowHeight();

    explicit UQEatHealthyView(const Frame& frame);
    /// The first load, under the loading overlay.
    void refreshView() { columns.reload(); }

private:
    PagedList<UQEatHealthyModel> columns;
};

/// The articles of one column, two to a row, ten to a page.
class UQEatHealthyItemView : public ZVViewWithPullRefresh {
public:
    static constexpr int PageSize = 10;

    UQEatHealthyItemView(const Frame& frame, const QString& columnId);
    void refreshView() { articles.reload(); }

    /// The server's name for the column, from its first page.
    Callback<const QString&> setTitleName;

private:
    void request(const PageLoad<UQEatHealthyItemModel>& page);

    const QString Id;
    bool hasSetTitle = false;
    PagedList<UQEatHealthyItemModel> articles;
};
