#include "support/app/PageTest.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "api/frame/LocalLogout.h"
#include "app/Modules.h"
#include "platform/device/DeviceEvents.h"
#include "ui/page/XXNavigationController.h"

void PageTest::didLaunch()
{
    registerModules();
    routes::setMainNav(new XXNavigationController(new Page));
    window().setRootPage(routes::mainNav());
}

QString PageTest::logIn(const QString& phone)
{
    ZVUser_Info::getUserInfo().loadData(sandbox.addAccount(phone));
    Notifications::LoginStatusChange.post();
    settle();
    return ZVUser_Info::getUserInfo().my_User_id;
}

void PageTest::logOut()
{
    ComponentsFactory::logout();
    settle();
}

void PageTest::send(const QJsonObject& event)
{
    EXPECT_EQ(Device::handleEvent(event), std::nullopt);
    settle();
}
