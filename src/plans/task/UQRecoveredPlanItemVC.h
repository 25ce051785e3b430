#pragma once

#include "routes/PlansRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class WebView;

/// The notes of one task, an HTML page from the server.
class UQRecoveredPlanItemVC : public ZVSuperViewController {
public:
    explicit UQRecoveredPlanItemVC(const routes::PlanTask& route) : taskID(route.taskID) {}

protected:
    void viewDidLoad() override;

private:
    const QString taskID;
    WebView* webView = nullptr;
};
