#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Tabs.h"
#include "routes/MineRoutes.h"
#include "support/app/AppTest.h"

namespace {

using FirstLogin = AppTest;

TEST_F(FirstLogin, TheWelfareTabLeadsANewUserThroughLoginAndProfile)
{
    tap("福利社");
    logInBySms("13700137000");

    tap("头像");
    tap("拍照");
    tap("快门");
    tap("选取");
    type("昵称", "小满");
    tap("女");
    tap("睡眠");
    tap("进入Quorin健康");
    EXPECT_EQ(depth(), 0);

    restart();
    EXPECT_TRUE(ZVUser_Info::getUserInfo().my_img_url.contains("/uploads/"));
    tap("福利社");
    EXPECT_EQ(shell::tabs().currentTab(), Tab::Welfare);
    open(routes::MyCenter{});
    EXPECT_TRUE(shows("小满"));
}

} // namespace
