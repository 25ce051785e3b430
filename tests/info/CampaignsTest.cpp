#include "routes/InfoRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/PageTest.h"

namespace {

using Campaigns = PageTest;

TEST_F(Campaigns, TheFirstCategoryLoadsAndACampaignOpensItsPage)
{
    open(routes::HealthCampaigns{});
    EXPECT_TRUE(shows("2356人参与"));
    EXPECT_EQ(sandbox.last("fightlist.json")["type_id"], "1");
    shot("campaigns");

    tap("趣味调研");
    EXPECT_TRUE(shows("5120人参与"));
    EXPECT_FALSE(showsNow("2356人参与"));
    tap("5120人参与");
    EXPECT_TRUE(routes::isOnTop<routes::Web>());
}

TEST_F(Campaigns, ALateReplyForTheCategoryLeftIsDropped)
{
    open(routes::HealthCampaigns{});
    ASSERT_TRUE(shows("2356人参与"));
    sandbox.stallNext("fightlist.json");
    tap("趣味调研");
    tap("控糖打卡");
    EXPECT_TRUE(shows("967人参与"));
    sandbox.release();
    settle();
    EXPECT_FALSE(showsNow("5120人参与"));
    EXPECT_TRUE(showsNow("967人参与"));
}

TEST_F(Campaigns, NoCategoriesAskForNoCampaignsAndAnEmptyOneSaysSo)
{
    sandbox.answer("healthFightCategoryList.json", sandbox::ok(QJsonArray()));
    open(routes::HealthCampaigns{});
    EXPECT_EQ(sandbox.count("fightlist.json"), 0);
    routes::mainNav()->popToRoot(false);

    sandbox.restore();
    sandbox.answer("fightlist.json", sandbox::ok(QJsonArray{QJsonObject{{"id", "9"}, {"title", "无链接"}}}));
    open(routes::HealthCampaigns{});
    EXPECT_TRUE(shows("0人参与"));
    tap("0人参与");
    EXPECT_FALSE(routes::isOnTop<routes::Web>());
    sandbox.answer("fightlist.json", sandbox::ok(QJsonArray()));
    tap("控糖打卡");
    EXPECT_TRUE(shows("抱歉，暂无信息喔"));
}

} // namespace
