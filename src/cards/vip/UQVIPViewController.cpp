#include "cards/vip/UQVIPViewController.h"

#include "cards/tool/UQScoreTool.h"
#include "cards/vip/UQVIPViewView.h"

void UQVIPViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("我的卡券");
    setRightBy("积分商城", {this, [] { UQScoreTool::jumpIntegrationList(); }});
    listView = add<UQVIPViewView>(Screen::BelowNavBar);
    listView->firstLoad();
}
