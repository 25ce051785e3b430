#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/MyCenter.h"
#include "Common/shell/Reminders.h"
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

} // namespace
