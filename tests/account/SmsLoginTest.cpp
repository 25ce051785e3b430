#include "account/AccountTest.h"

namespace {

using SmsLogin = AccountTest;

TEST_F(SmsLogin, AWrongCodeIsRefusedAndTheRightOneLastsOverARestart)
{
    sandbox.addAccount("13800138000");
    openLogin();
    EXPECT_FALSE(canTap("一键登录"));
    askForCode();
    type("请输入短信验证码", "1");
    tap("一键登录");
    EXPECT_FALSE(ZVUser_Info::hasLogin());
    shot("sms-login");

    type("1", sandbox.lastSmsCode());
    tap("一键登录");
    EXPECT_TRUE(shows("登录成功"));
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(waivers, 0);

    restart();
    EXPECT_TRUE(ZVUser_Info::hasLogin());
}

TEST_F(SmsLogin, OnlyAWholeMobileNumberGetsACode)
{
    openLogin();
    type("请输入手机号", "23x80013800");
    EXPECT_FALSE(canTap("发送验证码"));
    type("09");
    EXPECT_TRUE(shows("238 0013 8000"));

    tap("发送验证码");
    EXPECT_TRUE(shows("请正确输入您的手机号"));
    EXPECT_EQ(sandbox.count("getcode.html"), 0);
}

TEST_F(SmsLogin, TheCountdownGoesOnInAReopenedPage)
{
    logIn("13800138000");
    logOut();
    openLogin();
    tap("发送验证码");
    advance(19s);
    back();

    openLogin();
    EXPECT_TRUE(showsNow("40秒后重发"));
    advance(40s);
    EXPECT_TRUE(canTap("发送验证码"));
}

TEST_F(SmsLogin, AFailedRequestLeavesTheFormUsable)
{
    openLogin();
    sandbox.fail("getcode.html", 500);
    askForCode();
    EXPECT_TRUE(shows("出了点小差错"));
    EXPECT_TRUE(canTap("发送验证码"));

    sandbox.answer("fast_register.html", sandbox::ok(QJsonValue()));
    type("请输入短信验证码", "123456");
    tap("一键登录");
    EXPECT_FALSE(ZVUser_Info::hasLogin());
    EXPECT_TRUE(canTap("一键登录"));
}

TEST_F(SmsLogin, LeavingByButtonOrByGestureTellsTheOpenerOnce)
{
    openLogin();
    tap("关闭");
    openLogin();
    drag({5, 400}, {330, 400});
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(waivers, 2);
}

TEST_F(SmsLogin, ANewNumberIsRegisteredAndLedToItsProfile)
{
    openLogin();
    logInBySms(Phone);
    EXPECT_TRUE(opened<routes::NewUserProfile>());
    EXPECT_FALSE(showsNow("登录成功"));
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(sandbox.last("loginSuccessUpload.html")["user_id"], user().my_User_id);

    tap("进入Quorin健康");
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(waivers, 0);
}

TEST_F(SmsLogin, TheAgreementIsMarkedAsASample)
{
    openLogin();
    tap("《注册协议》");
    EXPECT_TRUE(shows("示例文本"));
    shot("agreement");
}

} // namespace
