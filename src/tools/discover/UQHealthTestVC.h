#pragma once

#include "models/HomePageBannerItem.h"
#include "routes/ToolsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class ListView;

/// "健康测评": a card for each self-assessment, which opens the test's web page.
class UQHealthTestVC : public ZVSuperViewController {
public:
    explicit UQHealthTestVC(const routes::HealthTests&) {}

    /// Cards keep the proportions of their pictures.
    static qreal rowHeight();

protected:
    void viewDidLoad() override;

private:
    void getTestInfo();
    void open(const HomePageBannerItem& test);

    ListView* tableView = nullptr;
    QList<HomePageBannerItem> datas;
};
