#include "home/HomeModule.h"

#include "home/cards/CardPictures.h"
#include "home/department/UQDepartmentSelectVC.h"
#include "home/modules/UQHomeToolCommonVC.h"
#include "home/modules/UQModuleViewController.h"
#include "home/page/HomePage.h"
#include "home/services/ServiceRouting.h"

void registerHomeModule()
{
    registerHomeCardPictures();
    registerHomePage();
    shared<ServiceRouting>();
    routes::add<routes::ChooseFollowedDepartment, UQDepartmentSelectVC>();
    routes::add<routes::ToolCategory, UQHomeToolCommonVC>();
    routes::add<routes::AllModules, UQModuleViewController>();
}
