#include "WifiTest.h"
#include "api/SpeedBillCalls.h"
#include "routes/WifiRoutes.h"

namespace {

class SpeedSharing : public WifiTest {
protected:
    void SetUp() override
    {
        WifiTest::SetUp();
        setPatient("is_in_hospital", "1");
        logIn();
        HTTPRequest::speedBillOpen({}, {});
        settle();
        open(routes::ShareSpeedService{});
    }
};

TEST_F(SpeedSharing, ANumberIsAddedAndRemoved)
{
    EXPECT_TRUE(shows("13800138000"));
    EXPECT_FALSE(canTap("删除"));
    type("请输入手机号", "139x0013900099");
    tap("立即添加");
    EXPECT_TRUE(shows("添加共享号码成功"));
    EXPECT_TRUE(shows("最多2人，已有2人，还可以加0人"));
    EXPECT_FALSE(canTap("立即添加"));
    advance(3s);
    shot("sharing");

    tap("删除");
    EXPECT_EQ(sandbox.last("user_del.json")["del_phone"], "13900139000");
    EXPECT_TRUE(shows("最多2人，已有1人，还可以加1人"));
    EXPECT_FALSE(showsNow("13900139000"));
}

TEST_F(SpeedSharing, WhatGoesWrongIsToldAndTheNumberStays)
{
    type("请输入手机号", "1380013800");
    tap("立即添加");
    EXPECT_TRUE(shows("手机号码有误"));
    EXPECT_EQ(sandbox.count("user_add.json"), 0);

    type("1380013800", "13800138000");
    tap("立即添加");
    EXPECT_TRUE(shows("不能添加自己的号码"));
    advance(3s);
    sandbox.fail("user_add.json");
    tap("立即添加");
    EXPECT_TRUE(shows("添加共享号码失败"));
}

} // namespace
