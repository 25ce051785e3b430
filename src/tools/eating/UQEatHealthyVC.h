#pragma once

#include "routes/ToolsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// "吃出健康": the columns of healthy eating.
class UQEatHealthyVC : public ZVSuperViewController {
public:
    explicit UQEatHealthyVC(const routes::HealthyEating&) {}

protected:
    void viewDidLoad() override;
};

/// One column's articles, titled with its name.
class UQEatHealthyItemVC : public ZVSuperViewController {
public:
    explicit UQEatHealthyItemVC(const routes::HealthyEatingColumn& route)
        : Id(route.Id), firstTitle(route.title)
    {
    }

protected:
    void viewDidLoad() override;

private:
    const QString Id;
    const QString firstTitle;
};
