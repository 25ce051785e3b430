#include "Common/session/LocalLogout.h"

#include "Common/Notifications.h"
#include "Common/session/ZVMyFilingModel.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Application.h"
#include "Common/shell/Home.h"
#include "Common/shell/MyCenter.h"

void ComponentsFactory::logout()
{
    ZVMyFilingModel::clear();
    ZVUser_Info::getUserInfo().logOut();
    ZVUser_Info::getUserInfo().isSpeedStatus = false;
    shell::myCenter().checkLogin();
    shell::home().reFreshWifiView();
    Notifications::LoginStatusChange.post();
}

void ComponentsFactory::endExpiredLogin(const QString& rejectedToken)
{
    // A late answer to an earlier session says nothing about the present one.
    if (!ZVUser_Info::hasLogin() || ZVUser_Info::getUserInfo().my_token != rejectedToken)
        return;
    PublicConfig::logOutAndJumpRootVC();
    shell::application().showLogoutErrerPrompt();
}

void PublicConfig::logOutAndJumpRootVC()
{
    ComponentsFactory::logout();
    shell::application().popMainPage();
}
