#pragma once

#include "routes/QaRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class ExpertsList;

/// "达人榜": the community's experts page by page, to follow and to open.
class UQQARankingVC : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    ExpertsList* list = nullptr;
};
