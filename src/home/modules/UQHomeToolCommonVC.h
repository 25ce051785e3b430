#pragma once

#include "models/UQHomeModuleModel.h"
#include "routes/HomeRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class GridView;

/// The modules that belong to one category of tools.
class UQHomeToolCommonVC : public ZVSuperViewController {
public:
    explicit UQHomeToolCommonVC(const routes::ToolCategory& category);

protected:
    void viewDidLoad() override;

private:
    void showModules(const QList<UQHomeModuleModel>& modules);

    const QString Id;
    QList<UQHomeModuleModel> datasource;
    GridView* collectionView = nullptr;
};
