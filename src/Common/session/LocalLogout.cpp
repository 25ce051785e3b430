#include "Common/session/LocalLogout.h"

#include "Common/Notifications.h"
#include "Common/session/ZVMyFilingModel.h"
#include "Common/session/ZVUser_Info.h"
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
