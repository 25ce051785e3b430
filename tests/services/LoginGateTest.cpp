#include "services/LoginGate.h"

#include "routes/AccountRoutes.h"
#include "services/RealNameNotice.h"
#include "services/ServicesTest.h"
#include "services/WifiAlerts.h"

namespace {

class LoginGate : public ServicesTest {
protected:
    void didLaunch() override
    {
        ServicesTest::didLaunch();
        offer<routes::PromptLogin, routes::PasswordLogin>();
    }

    void passEveryGate()
    {
        PublicConfig::authenticateRun(guarded);
        PublicConfig::authenticateRun(guarded, true);
        PublicConfig::authenticateRun(guarded, Action());
        ZVUser_Info::authenticateRun(guarded);
        advance(1s);
    }

    int runs = 0;
    const Action guarded{&owner, [this] { ++runs; }};
};

TEST_F(LoginGate, AVisitorGetsOneLoginPageAndNeverTheAction)
{
    passEveryGate();
    EXPECT_EQ(depth(), 2);
    EXPECT_FALSE(top<routes::PromptLogin>().loginSuccess);
    routes::push(routes::PasswordLogin{});
    passEveryGate();
    EXPECT_EQ(depth(), 3);
    EXPECT_EQ(runs, 0);

    logIn();
    EXPECT_TRUE(PublicConfig::jumpToLoginSuperVC());
    EXPECT_FALSE(PublicConfig::jumpToLoginSuperVC());
    passEveryGate();
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(runs, 4);
}

TEST_F(LoginGate, TwoQuickTapsOpenOnePageThatKeepsTheActions)
{
    bool gaveUp = false;
    for (int tap = 0; tap < 2; ++tap) {
        PublicConfig::authenticateRun(guarded, {&owner, [&] { gaveUp = true; }});
        advance(200ms);
    }
    EXPECT_EQ(depth(), 1);
    advance(1s);
    ASSERT_EQ(depth(), 2);

    top<routes::PromptLogin>().loginSuccess();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(gaveUp);
    top<routes::PromptLogin>().waiverSuccess();
    EXPECT_TRUE(gaveUp);
}

TEST_F(LoginGate, TheRealNameNoticeComesOncePerNetworkChangeAndNotOverHome)
{
    const QString notice = "需要实名认证";
    const auto noticeAppears = [&] {
        PublicConfig::showNeedLoginAlert();
        settle();
        return bool(showsNow(notice));
    };
    WifiAlerts& alerts = shared<WifiAlerts>();
    alerts.reset();
    EXPECT_FALSE(noticeAppears());

    tabs().select(Tab::News);
    EXPECT_TRUE(noticeAppears());
    shot("real-name-notice");
    tap("取消");
    EXPECT_FALSE(noticeAppears());

    alerts.networkChanged();
    EXPECT_TRUE(noticeAppears());
    tap("立即登录");
    EXPECT_TRUE(PublicConfig::isCurentLoginVC());
}

} // namespace
