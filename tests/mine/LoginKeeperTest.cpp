#include "Common/Notifications.h"
#include "Common/crypto/Digests.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/MyCenter.h"
#include "Common/shell/Reminders.h"
#include "routes/MineRoutes.h"
#include "support/app/PageTest.h"

namespace {

struct RecordingReminders : shell::Provides<shell::Reminders> {
    explicit RecordingReminders(QStringList& events) : events(events) {}
    void scheduleLocalNotificationWhenLogin() override { events << "schedule"; }
    void cancelAllNotificationWhenLogout() override { events << "cancel"; }

    QStringList& events;
};

class LoginPhase : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        reminders.emplace(events);
        Notifications::LoginStatusChange.observe({&owner, [this] { events << "status"; }});
        Notifications::AutoLoaingResult.observe({&owner, [this] { events << "result"; }});
    }

    void logInAutomatically(const QString& storedPassword)
    {
        sandbox.addAccount("13800138000", "123456");
        ZVCommonTool::saveAlisa("alias");
        ZVCommonTool::saveUserName("13800138000");
        ZVCommonTool::savePassword(storedPassword);
        Notifications::AutoLogin.post();
        settle();
    }

    static LoginType phase() { return shell::myCenter().login_type(); }

    QStringList events;
    std::optional<RecordingReminders> reminders;
};

TEST_F(LoginPhase, ALoginIsCompletedWithoutThePage)
{
    sandbox.answer("user_network_speed.html", sandbox::ok(QJsonObject{{"is_speed", "1"}}));
    shell::myCenter().doLoginSueccs(sandbox.addAccount());
    settle();
    EXPECT_TRUE(ZVUser_Info::hasLogin());
    EXPECT_EQ(phase(), LoginType::LoggedIn);
    EXPECT_EQ(events, QStringList({"status", "schedule"}));
    EXPECT_TRUE(ZVUser_Info::getUserInfo().isSpeedStatus);
}

TEST_F(LoginPhase, TheStartUpSettlesItForAVisitorTooButSchedulesNothing)
{
    Notifications::LoginOldData.post();
    EXPECT_EQ(phase(), LoginType::LoggedIn);
    EXPECT_EQ(events, QStringList{"status"});
}

TEST_F(LoginPhase, TheAutomaticLoginRunsOnceAndSilentlyWithoutThePage)
{
    logInAutomatically(md5HexDigest("123456"));
    EXPECT_TRUE(ZVUser_Info::hasLogin());
    EXPECT_EQ(events, QStringList({"schedule", "status", "result"}));
    EXPECT_FALSE(showsNow("自动登录成功"));

    logInAutomatically(md5HexDigest("123456"));
    EXPECT_EQ(sandbox.count("user/login.html"), 1);
}

TEST_F(LoginPhase, WithoutAStoredPasswordNothingIsTried)
{
    logInAutomatically({});
    EXPECT_EQ(sandbox.count("user/login.html"), 0);
    EXPECT_EQ(phase(), LoginType::LoggedOut);
}

TEST_F(LoginPhase, AWrongStoredPasswordIsToldOnThePage)
{
    open(routes::MyCenter{});
    logInAutomatically(md5HexDigest("outdated"));
    EXPECT_TRUE(shows("密码不正确，您可以通过“忘记密码”找回"));
    EXPECT_EQ(phase(), LoginType::AutomaticLoginFailed);
    EXPECT_EQ(events, QStringList({"cancel", "result"}));
}

TEST_F(LoginPhase, AFailedRequestIsReportedWithoutThePassword)
{
    const QString digest = md5HexDigest("123456");
    sandbox.fail("user/login.html");
    logInAutomatically(digest);
    EXPECT_EQ(phase(), LoginType::AutomaticLoginFailed);
    const QString reported = sandbox.last("saveAppInvokeErrorLog.json")["url"];
    EXPECT_TRUE(reported.contains("user/login.html"));
    EXPECT_FALSE(reported.contains(digest));
}

} // namespace
