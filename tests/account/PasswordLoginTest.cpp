#include "Common/crypto/Digests.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/shell/Reminders.h"
#include "account/AccountTest.h"

namespace {

struct CountingReminders : shell::Provides<shell::Reminders> {
    void scheduleLocalNotificationWhenLogin() override { ++schedulings; }
    int schedulings = 0;
};

class PasswordLogin : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        sandbox.addAccount(Phone, "123456");
    }
};

TEST_F(PasswordLogin, SendsOnlyTheDigestAndReturnsPastTheSmsPage)
{
    openLogin();
    logInByPassword();
    shot("password-login");
    EXPECT_TRUE(shows("登录成功"));
    advance(2s);
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(waivers, 0);
    EXPECT_EQ(sandbox.last("user/login.html")["password"], md5HexDigest("123456"));
    EXPECT_EQ(ZVCommonTool::getPassword(), md5HexDigest("123456"));

    // Without a keyring the login lasts, but the digest is not written anywhere.
    restart();
    EXPECT_TRUE(ZVUser_Info::hasLogin());
    EXPECT_EQ(ZVCommonTool::getPassword(), "");
}

TEST_F(PasswordLogin, ThreeWrongPasswordsLeadToAResetAfterWhichOnlyTheNewOneWorks)
{
    CountingReminders reminders;
    int statusChanges = 0;
    Notifications::LoginStatusChange.observe({&owner, [&] { ++statusChanges; }});
    openLogin();
    logInByPassword("wrong!");
    tap("登录");
    EXPECT_FALSE(showsNow("找回"));
    tap("登录");
    EXPECT_TRUE(shows("密码不正确，您可以通过“忘记密码”找回！"));

    tap("忘记密码");
    tap("发送验证码");
    EXPECT_EQ(sandbox.last("getcode.html")["type"], "1");
    advance(3s);
    type("请输入短信验证码", sandbox.lastSmsCode());
    shot("reset-code");
    tap("重置密码");
    EXPECT_EQ(sandbox.last("confirm_valicode.html")["type"], "0");
    type("请输入新密码", "short");
    tap("重置密码");
    EXPECT_TRUE(shows("请输入6至20位字符"));
    shot("reset-password");
    type("请输入新密码", "new secret");
    tap("重置密码");
    EXPECT_TRUE(shows("恭喜您，密码重置成功"));
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(statusChanges, 1);
    EXPECT_EQ(reminders.schedulings, 1);

    logOut();
    openLogin();
    logInByPassword("123456");
    EXPECT_FALSE(ZVUser_Info::hasLogin());
    type("请输入密码", "new secret");
    key("Return");
    EXPECT_TRUE(ZVUser_Info::hasLogin());
}

TEST_F(PasswordLogin, NothingButARealGrantLogsIn)
{
    openLogin();
    tap("密码登录");
    type("请输入手机号", "1380013800");
    type("请输入密码", "123456");
    tap("登录");
    EXPECT_TRUE(shows("您输入的手机号码不正确"));
    EXPECT_EQ(sandbox.count("user/login.html"), 0);

    type("138 0013 800", Phone);
    sandbox.answer(
        "user/login.html",
        QJsonObject{{"code", "error"}, {"errorMsg", "系统繁忙！"}, {"result", sandbox.addAccount()}});
    tap("登录");
    EXPECT_TRUE(shows("系统繁忙"));
    advance(3s);
    sandbox.fail("user/login.html");
    tap("登录");
    EXPECT_TRUE(shows("出了点小差错"));
    EXPECT_TRUE(canTap("登录"));
    EXPECT_FALSE(ZVUser_Info::hasLogin());
}

TEST_F(PasswordLogin, AnAccountWithoutAPasswordIsSentBackToTheSmsPage)
{
    sandbox.answer("user/login.html", sandbox::refuse("未设定", "20003"));
    openLogin();
    type("请输入手机号", "13900139000");
    tap("密码登录");
    type("请输入手机号", Phone);
    type("请输入密码", "123456");
    tap("登录");
    EXPECT_TRUE(shows("未设定密码，请用手机号验证码登录"));
    tap("确定");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    EXPECT_EQ(depth(), 1);
    // The number that the user typed comes along.
    EXPECT_TRUE(shows("138 0013 8000"));
    EXPECT_FALSE(showsNow("139 0013 9000"));

    // Also to an SMS page of its own.
    back();
    open(routes::PasswordLogin{});
    type("请输入手机号", "13900139000");
    tap("手机一键登录");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    EXPECT_TRUE(shows("139 0013 9000"));
}

TEST_F(PasswordLogin, TheResetPrefersTheHandedOverNumberAndKeepsItsCountdown)
{
    logIn("13900139000");
    logOut();
    open(routes::ResetPassword{});
    EXPECT_TRUE(shows("139 0013 9000"));
    back();

    const routes::ResetPassword handedOver{.my_DefiphoneNumStr = "138 0013 8000"};
    open(handedOver);
    tap("发送验证码");
    EXPECT_EQ(sandbox.last("getcode.html")["cellnumber"], Phone);
    back();
    open(routes::ResetPassword{});
    EXPECT_TRUE(canTap("发送验证码"));
    back();
    open(handedOver);
    EXPECT_TRUE(showsNow("s秒后重发"));
    advance(60s);
    EXPECT_TRUE(canTap("获取验证码"));
}

} // namespace
