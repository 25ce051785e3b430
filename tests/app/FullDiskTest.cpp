#include "support/FullDisk.h"
#include "Common/session/ZVUser_Info.h"
#include "routes/AccountRoutes.h"
#include "support/app/AppTest.h"

namespace {

using FullDiskLogin = AppTest;

const QString Notice = "手机存储空间已满";

TEST_F(FullDiskLogin, ALoginThatCannotBeKeptIsToldOfOnceAndLastsTheRun)
{
    open(routes::PromptLogin{});
    {
        const FullDisk full;
        logInBySms();
        EXPECT_TRUE(shows(Notice));
    }
    EXPECT_TRUE(ZVUser_Info::hasLogin());
    shot("login-not-kept");
    tap("知道了");
    EXPECT_FALSE(showsNow(Notice));

    logOut();
    {
        const FullDisk full;
        logIn();
    }
    EXPECT_TRUE(ZVUser_Info::hasLogin());
    EXPECT_FALSE(showsNow(Notice));

    restart();
    EXPECT_FALSE(ZVUser_Info::hasLogin());
}

TEST_F(FullDiskLogin, AKeptLoginSaysNothing)
{
    open(routes::PromptLogin{});
    logInBySms();
    EXPECT_FALSE(showsNow(Notice));
    restart();
    EXPECT_TRUE(ZVUser_Info::hasLogin());
}

} // namespace
