#include "Common/crypto/Digests.h"
#include "account/AccountTest.h"
#include "account/form/Password.h"
#include "account/form/PhoneNumber.h"

namespace {

TEST(NewPassword, TheFirstProblemIsTold)
{
    const struct {
        QString password;
        QString confirmation;
        std::optional<QString> problem;
    } cases[] = {
        {"", "", "请输入新密码"},
        {"123456", "", "请再次输入新密码"},
        {"12345", "54321", "请输入6至20位字符"},
        {QString(21, 'a'), QString(21, 'a'), "请输入6至20位字符"},
        {"123456", "123457", "您输入的前后密码不一致，请输入相同密码"},
        {"123456", "123456", std::nullopt},
        {QString(20, 'a'), QString(20, 'a'), std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(newPasswordProblem(each.password, each.confirmation), each.problem) << each.password.size();
}

TEST(CarrierPrefix, NeedsAKnownBeginningAndElevenDigits)
{
    for (const char* number : {"13800138000", "14700000000", "17600000000", "17700000000"})
        EXPECT_TRUE(hasCarrierPrefix(number)) << number;
    for (const char* number : {"15400000000", "19900000000", "1380013800", "138001380001"})
        EXPECT_FALSE(hasCarrierPrefix(number)) << number;
}

class Registration : public AccountTest {
protected:
    routes::VerifiedNumber verifiedNumber()
    {
        sandbox.call("V2.0/valicode/getcode.html", {{"cellnumber", Phone}, {"type", "2"}});
        return {Phone, sandbox.lastSmsCode(), {}, countLogin()};
    }

    void choosePassword()
    {
        type("请设置您的登录密码（6至20位字符）", "secret");
        key("Return");
        type("secret");
        shot("choose-password");
        tap("完成");
    }
};

TEST_F(Registration, OnePageNeedsEveryFieldAndTheAgreement)
{
    open(routes::Register{.loginSuccessBlock = countLogin()});
    shot("register-empty");
    type("请输入手机号", Phone + "9");
    sandbox.fail("getcode.html");
    tap("获取验证码");
    sandbox.restore();
    tap("获取验证码");
    advance(3s);
    EXPECT_FALSE(canTap("秒后重发"));
    type("密码", "secret");
    type("确认密码", "secret");
    key("Return");
    type("验证码", sandbox.lastSmsCode());
    shot("register");
    tap("同意注册协议");
    EXPECT_FALSE(canTap("完成注册"));
    type("确认密码", "secret");
    key("Return");
    EXPECT_EQ(sandbox.count("user/register.html"), 0);

    tap("同意注册协议");
    tap("完成注册");
    EXPECT_TRUE(shows("并获取500积分"));
    EXPECT_EQ(sandbox.last("user/register.html")["password"], md5HexDigest("secret"));
    EXPECT_EQ(user().my_cellnumber, Phone);
    EXPECT_EQ(logins, 1);
    shot("register-success");

    tap("立即体验");
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(logins, 1);
}

TEST_F(Registration, TwoPagesCheckTheCodeFirst)
{
    open(routes::VerifyNumber{Phone});
    EXPECT_FALSE(showsNow("重新获取短信验证码"));
    advance(60s);
    shot("verify");
    tap("重新获取短信验证码");
    EXPECT_FALSE(showsNow("重新获取短信验证码"));
    type("请输入验证码", "1");
    tap("下一步");
    EXPECT_TRUE(shows("验证码错误或已过期"));
    EXPECT_FALSE(showsNow("！"));

    type("1", sandbox.lastSmsCode());
    tap("下一步");
    choosePassword();
    tap("立即体验");
    EXPECT_TRUE(ZVUser_Info::hasLogin());
    EXPECT_EQ(depth(), 0);
}

TEST_F(Registration, AfterTheSmsLoginTheOpenerIsToldOnReturning)
{
    int announcements = 0;
    Notifications::LoginSuccess.observe({&owner, [&] { ++announcements; }});
    open(routes::PromptLogin{});
    open(routes::PromptChoosePassword{verifiedNumber()});
    choosePassword();
    EXPECT_EQ(logins, 0);
    tap("立即体验");
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(announcements, 1);
}

TEST_F(Registration, ARegistrationOrAResetOutlivesItsPage)
{
    const auto closeBeforeTheReply = [this] {
        back();
        release();
        EXPECT_TRUE(ZVUser_Info::hasLogin());
        EXPECT_EQ(depth(), 0);
        logOut();
    };
    sandbox.stall("user/register.html");
    open(routes::ChoosePassword{verifiedNumber()});
    choosePassword();
    closeBeforeTheReply();

    sandbox.stall("resetpwd.html");
    open(routes::ReplacePassword{verifiedNumber()});
    type("请输入新密码", "another");
    tap("重置密码");
    closeBeforeTheReply();
}

} // namespace
