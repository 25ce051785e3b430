#include "platform/clients/PushClient.h"
#include "platform/controls/Switch.h"
#include "platform/device/SystemNotifications.h"
#include "routes/MineRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString State = "user/get_jpush_info.html";
const QString Change = "user/set_jpush_tag.html";

class PushSettings : public PageTest {
protected:
    Switch& recommendation()
    {
        Switch* found = nullptr;
        for (QWidget* view : routes::mainNav()->topPage()->findChildren<QWidget*>())
            if (auto* toggle = dynamic_cast<Switch*>(view))
                found = toggle;
        return *found;
    }
};

TEST_F(PushSettings, TheDailyRecommendationIsSwitchedOnTheServerAndKept)
{
    open(routes::PushSettings{});
    EXPECT_TRUE(shows("每日推荐提醒"));
    EXPECT_FALSE(showsNow("涉医服务相关通知")) << "one row is offered";
    EXPECT_TRUE(recommendation().isOn());
    shot("push-settings");

    tap("每日推荐提醒");
    settle();
    EXPECT_EQ(sandbox.last(Change)["is_open"], "0");
    EXPECT_EQ(sandbox.last(Change)["open_type"], "1");
    EXPECT_FALSE(PushClient::simulatedAccount().topics.contains("open_jpush"));

    back();
    open(routes::PushSettings{});
    EXPECT_TRUE(shows("每日推荐提醒"));
    EXPECT_FALSE(recommendation().isOn()) << "kept on the server";

    sandbox.answer(Change, sandbox::refuse("忙"));
    tap("每日推荐提醒");
    EXPECT_TRUE(shows("设置失败"));
    EXPECT_FALSE(recommendation().isOn()) << "a refused change is undone";
    EXPECT_FALSE(PushClient::simulatedAccount().topics.contains("open_jpush"));
    sandbox.restore(Change);
    tap("每日推荐提醒");
    settle();
    EXPECT_TRUE(recommendation().isOn());
    EXPECT_TRUE(PushClient::simulatedAccount().topics.contains("open_jpush"));
}

TEST_F(PushSettings, WithoutThePermissionTheGuideShowsUntilItIsGiven)
{
    Device::simulateNotificationPermission(false);
    sandbox.clearRequests();
    open(routes::PushSettings{});
    EXPECT_TRUE(shows("点这里设置"));
    EXPECT_EQ(sandbox.count(State), 0);
    shot("push-guide");

    Device::simulateNotificationPermission(true);
    send({{"event", "background"}});
    send({{"event", "foreground"}});
    EXPECT_TRUE(shows("每日推荐提醒"));
    EXPECT_FALSE(showsNow("点这里设置"));
    EXPECT_EQ(sandbox.count(State), 1);

    sandbox.answer(State, sandbox::ok("closed"));
    send({{"event", "background"}});
    send({{"event", "foreground"}});
    EXPECT_TRUE(shows("推送服务已关闭"));
    sandbox.fail(State);
    send({{"event", "background"}});
    send({{"event", "foreground"}});
    EXPECT_TRUE(shows("获取状态失败"));
}

} // namespace
