#pragma once

#include "routes/ToolsRoutes.h"
#include "tools/eating/EatHealthyRecords.h"
#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

/// "吃出健康": a banner for each column of healthy eating; a tap opens its articles.
class UQEatHealthyVC : public ZVSuperViewController {
public:
    explicit UQEatHealthyVC(const routes::HealthyEating&) {}

    static qreal rowHeight();

protected:
    void viewDidLoad() override;

private:
    PagedList<UQEatHealthyModel> columns;
};

/// The articles of one column, two to a row, ten to a page.
class UQEatHealthyItemVC : public ZVSuperViewController {
public:
    static constexpr int PageSize = 10;

    explicit UQEatHealthyItemVC(const routes::HealthyEatingColumn& route)
        : Id(route.Id), firstTitle(route.title)
    {
    }

protected:
    void viewDidLoad() override;

private:
    void request(const PageLoad<UQEatHealthyItemModel>& page);

    const QString Id;
    const QString firstTitle;
    bool hasSetTitle = false; ///< the server's name for the column is shown
    PagedList<UQEatHealthyItemModel> articles;
};
