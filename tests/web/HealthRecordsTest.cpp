#include "WebTest.h"
#include "routes/MineRoutes.h"

namespace {

using HealthRecords = WebTest;

TEST_F(HealthRecords, ListTheAccountsPatientsAndTakeANewOne)
{
    logIn();
    open(routes::MyServices{});
    tap("我的健康档案");
    ASSERT_TRUE(shows("张晓雯"));
    EXPECT_TRUE(shows("身份证号：3301**********0026"));
    EXPECT_TRUE(shows("张德明"));
    EXPECT_FALSE(showsNow("登录查看"));
    shot("health-records");

    tap("新建健康档案");
    ASSERT_TRUE(shows("请输入就诊人姓名"));
    type("请输入就诊人姓名", "林小满");
    type("请输入身份证号", "33010620150601003X");
    type("用于接收预约短信", "13900139000");
    tap("保存");
    EXPECT_TRUE(shows("健康档案已保存"));
    EXPECT_TRUE(opened<routes::MyServices>());

    tap("我的健康档案");
    EXPECT_TRUE(shows("林小满"));
}

TEST_F(HealthRecords, ARefusedListSaysWhy)
{
    logIn();
    sandbox.answer("hos/listHealthRecords.html", sandbox::refuse("档案服务维护中"));
    openPath("/h5/login.html");
    EXPECT_TRUE(shows("档案服务维护中"));
    EXPECT_FALSE(showsNow("登录查看"));
}

} // namespace
