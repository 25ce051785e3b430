#include "tools/eating/UQEatHealthyVC.h"

#include "tools/eating/UQEatHealthyView.h"

void UQEatHealthyVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "吃出健康列表";
    setCurrentTitle("吃出健康");
    add<UQEatHealthyView>(Screen::BelowNavBar)->refreshView();
}

void UQEatHealthyItemVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "吃出健康二级列表";
    setCurrentTitle(firstTitle);
    auto* itemView = add<UQEatHealthyItemView>(Screen::BelowNavBar, Id);
    itemView->setTitleName = {this, [this](const QString& name) { setCurrentTitle(name); }};
    itemView->refreshView();
}
