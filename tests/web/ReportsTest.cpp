#include "Common/session/ZVUser_Info.h"
#include "WebTest.h"
#include "routes/MineRoutes.h"

namespace {

using Reports = WebTest;

TEST_F(Reports, TheAccountSeesItsOwnReportsAndANewOneNone)
{
    logIn();
    open(routes::MyServices{});
    tap("我的报告单");
    ASSERT_TRUE(shows("血常规"));
    EXPECT_TRUE(shows("胸部CT平扫"));
    EXPECT_EQ(sandbox.last("h5/home/reports.json").header("token"), ZVUser_Info::getUserInfo().my_token);
    shot("reports");
    back();
    logOut();

    logIn("13912345678");
    open(routes::MyServices{});
    tap("我的报告单");
    EXPECT_TRUE(shows("暂无报告单。在医院做过检查或化验后，报告出具时会显示在这里。"));
    EXPECT_FALSE(showsNow("血常规"));
    shot("reports-none");
}

} // namespace
