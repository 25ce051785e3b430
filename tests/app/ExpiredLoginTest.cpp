#include "Common/http/Address.h"
#include "Common/http/ZVHTTPEngine.h"
#include "Common/session/ZVUser_Info.h"
#include "support/app/AppTest.h"

namespace {

using ExpiredLogin = AppTest;

TEST_F(ExpiredLogin, AnOperatorsRefusalOfTheTokenClosesThePageInFrontAndSaysSo)
{
    logIn();
    push(new Page);
    push(new Page);
    ASSERT_EQ(depth(), 2);
    sandbox.answer("probe.json", sandbox::refuse("", "401"));

    ZVHTTPEngine::sharedEngine().httpRequestGetUrl(Effect::Read, Address::make(Base::Main, "probe.json"), {},
                                                   {}, {});
    EXPECT_TRUE(shows("您的登录状态已过期,请重新登录"));
    EXPECT_FALSE(ZVUser_Info::hasLogin());
    settle();
    EXPECT_EQ(depth(), 1);
}

} // namespace
