#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/WifiManager.h"
#include "WifiTest.h"
#include "api/HospitalBoxCalls.h"
#include "platform/device/LocalNotifications.h"
#include "services/WifiAlerts.h"
#include "wifi/manager/UQNetMangerTool.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class WifiManager : public WifiTest {
protected:
    /// What an online check tells the home page and the application.
    QStringList check()
    {
        home->calls.clear();
        shell::wifiManager().startGetOnlineRequest();
        settle();
        return home->calls;
    }

    /// The reminders that going to the background schedules.
    QStringList leave()
    {
        LocalNotifications::setScheduled({});
        int completions = 0;
        shell::wifiManager().addNetUserNotice({&owner, [&] { ++completions; }});
        settle();
        EXPECT_EQ(completions, 1);
        QStringList texts;
        for (const LocalNotification& reminder : LocalNotifications::scheduled())
            texts << reminder.alertBody;
        return texts;
    }
};

TEST_F(WifiManager, ThePromptFollowsTheNetworkAndTheUser)
{
    EXPECT_THAT(check(), ElementsAre("3 您已经成功联网，可使用加速卡提速哦~"));
    setPolicy("limited", "1");
    EXPECT_THAT(check(), ElementsAre("2 该医院带宽资源有限，看视频需要使用加速卡"));
    logIn();
    EXPECT_THAT(check(), ElementsAre("2 该医院带宽资源有限，看视频需要使用加速卡"));
    setPatient("speed_minutes", "60");
    EXPECT_THAT(check(), ElementsAre("200 已是加速状态,尽情上网吧"));
    setPolicy("slow", "1");
    EXPECT_THAT(check(), ElementsAre("1 该医院带宽资源有限，导致网络不给力哦~"));

    ZVCommonTool::setAPModel();
    EXPECT_THAT(check(), ElementsAre("reload"));
}

TEST_F(WifiManager, AFailedStepLeavesThePromptAsItIs)
{
    logIn();
    for (const auto* path :
         {"get_ifNetOpened.html", "net_downRate.json", "get_isLimit.json", "network_speed.html"}) {
        sandbox.fail(path);
        EXPECT_THAT(check(), IsEmpty()) << path;
        sandbox.restore();
    }
    sandbox.answer("get_isLimit.json", sandbox::ok("1"));
    EXPECT_THAT(check(), IsEmpty());
}

TEST_F(WifiManager, ClosedAccessAsksForWhatIsMissing)
{
    setPolicy("access", "follow");
    EXPECT_THAT(check(), ElementsAre("reload", "follow 杭州湖滨医院"));

    setPolicy("access", "login");
    push(new Page);
    shared<WifiAlerts>().reset();
    ZVCommonTool::saveAlisa("known");
    EXPECT_THAT(check(), ElementsAre("reload"));
    EXPECT_FALSE(showsNow("实名"));
    ZVCommonTool::cleanAlisa();
    check();
    EXPECT_TRUE(shows("实名"));
}

TEST_F(WifiManager, OnlyAProbeThatFailsMeansOffline)
{
    sandbox.fail("internet-probe", 404);
    EXPECT_THAT(check(), ElementsAre("reload"));
    EXPECT_FALSE(UQNetMangerTool::hasnet());
    EXPECT_EQ(UQNetMangerTool::onlineState(), UQNetMangerModel{.type = "999"});

    Runtime::current().configuration.set("partners/internet_probe", "");
    check();
    EXPECT_TRUE(UQNetMangerTool::hasnet());
    EXPECT_TRUE(UQNetMangerTool::onlineState().is_open);
}

TEST_F(WifiManager, TheReopenReminderComesOnceAndTheBandwidthHintDaily)
{
    const QString hint = "因医院带宽资源有限，看视频需使用加速卡哦~";
    setPolicy("limited", "1");
    check();
    sandbox.fail("get_isLimit.json");
    EXPECT_THAT(leave(), IsEmpty());
    sandbox.restore();

    EXPECT_THAT(leave(), UnorderedElementsAre("为保证您能正常上网,每隔8小时需重新打开APP哦~", hint));
    EXPECT_THAT(leave(), IsEmpty());

    Clock::setNow(Clock::now().addDays(1));
    restart();
    check();
    ZVUser_Info::getUserInfo().isSpeedStatus = true;
    EXPECT_THAT(leave(), IsEmpty());
    ZVUser_Info::getUserInfo().isSpeedStatus = false;
    EXPECT_THAT(leave(), ElementsAre(hint));
}

TEST_F(WifiManager, OutsideAHospitalNothingIsAskedOnLeaving)
{
    ZVCommonTool::setAPModel();
    EXPECT_THAT(leave(), IsEmpty());
    EXPECT_EQ(sandbox.count("get_isLimit.json"), 0);
}

TEST_F(WifiManager, TheBoxAcceptsOnlyTheRightSalt)
{
    const auto isLetOnline = [this] {
        QJsonValue reply;
        HTTPRequest::setNetworkWithMac("02:00:00:00:00:01",
                                       {&owner, [&](const QJsonValue& value) { reply = value; }});
        settle();
        return isSuccess(reply);
    };
    EXPECT_TRUE(isLetOnline());
    Runtime::current().configuration.set("keys/box_sign_salt", "guesswork");
    EXPECT_FALSE(isLetOnline());
}

} // namespace
