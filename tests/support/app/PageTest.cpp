#include "support/app/PageTest.h"

#include "Common/Notifications.h"
#include "Common/session/LocalLogout.h"
#include "Common/session/ZVUser_Info.h"
#include "app/Modules.h"
#include "platform/device/DeviceEvents.h"
#include "platform/scroll/ListView.h"
#include "ui/page/NotAvailablePage.h"
#include "ui/page/XXNavigationController.h"

#include <cxxabi.h>

namespace {

std::string nameOf(std::type_index type)
{
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : type.name();
}

} // namespace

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

void PageTest::logInBySms(const QString& phone)
{
    if (!phone.isEmpty())
        type("请输入手机号", phone);
    tap("发送验证码");
    type("请输入短信验证码", sandbox.lastSmsCode());
    tap("一键登录");
}

testing::AssertionResult PageTest::opened(std::type_index route, Built built)
{
    return opened(routes::mainNav() ? routes::mainNav()->topPage() : nullptr, route, built);
}

testing::AssertionResult PageTest::opened(const Page* page, std::type_index route, Built built)
{
    if (!page || page->route != route)
        return testing::AssertionFailure()
               << nameOf(route) << " is not in front, but " << (page ? nameOf(page->route) : "nothing");
    const bool standsIn = dynamic_cast<const NotAvailablePage*>(page);
    if (standsIn && built == Built::Yes)
        return testing::AssertionFailure() << nameOf(route) << " shows \"暂未开放\"";
    if (!standsIn && built == Built::No)
        return testing::AssertionFailure() << nameOf(route) << " has a page now";
    return testing::AssertionSuccess();
}

void PageTest::send(const QJsonObject& event)
{
    EXPECT_EQ(Device::handleEvent(event), std::nullopt);
    settle();
}

ListView& PageTest::list()
{
    for (QWidget* view : window().findChildren<QWidget*>())
        if (auto* found = dynamic_cast<ListView*>(view); found && found->isVisible())
            return *found;
    throw std::runtime_error("no list");
}

void PageTest::fetchMore()
{
    list().scrollToBottom(false);
    settle();
    drag({187, 500}, {187, 300});
    settle();
}

void PageTest::choosePhotos(const QStringList& photos)
{
    tap("添加图片");
    tap("相册");
    for (const QString& photo : photos)
        tap(photo);
    tap("完成");
}
