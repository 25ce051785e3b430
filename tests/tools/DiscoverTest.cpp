#include "routes/HomeRoutes.h"
#include "routes/ToolsRoutes.h"
#include "support/app/PageTest.h"
#include "tools/discover/UQFindHealthVC.h"
#include "tools/discover/UQHealthTestVC.h"
#include "tools/eating/UQEatHealthyItemCell.h"
#include "tools/eating/UQEatHealthyVC.h"
#include "tools/eating/UQEatHealthyView.h"

namespace {

using HealthTools = PageTest;

TEST_F(HealthTools, ATestCardOpensItsPageWithoutSharing)
{
    EXPECT_DOUBLE_EQ(UQHealthTestVC::rowHeight(), 146);
    open(routes::HealthTests{});
    EXPECT_TRUE(shows("抑郁自评量表"));
    shot("health-tests");
    tap("睡眠质量测评");
    EXPECT_TRUE(shows("上床后超过30分钟还睡不着"));
    EXPECT_EQ(depth(), 2);
    EXPECT_FALSE(canTap("分享"));
}

TEST_F(HealthTools, TheDiscoverGridOpensEachEntrysScreen)
{
    EXPECT_EQ(UQFindHealthVC::itemSize(0, 3), QSizeF(125, 102));
    EXPECT_EQ(UQFindHealthVC::itemSize(0, 0).width(), 375);
    EXPECT_EQ(UQFindHealthVC::itemSize(1, 7), QSizeF(93.75, 105));

    open(routes::FindHealth{});
    EXPECT_TRUE(shows("健康工具"));
    EXPECT_TRUE(shows("健康自测"));
    EXPECT_LT(rectOf("数胎动").top(), rectOf("体重指数").bottom()) << "the tools share one line";
    EXPECT_GT(rectOf("健康测评").top(), rectOf("抑郁自评").bottom()) << "the sixth test begins a second line";
    shot("discover-health");
    tap("体重指数");
    EXPECT_TRUE(shows("体重指数BMI"));
    back();

    sandbox.answer("findHealthService2.json", sandbox::refuse("服务繁忙"));
    back();
    open(routes::FindHealth{});
    EXPECT_TRUE(shows("加载失败"));
}

TEST_F(HealthTools, AnEatingColumnPagesByTenAndOpensItsArticles)
{
    // The home page's own tools lead there.
    open(routes::AllModules{});
    tap("专属工具");
    shot("home-tools");
    tap("吃出健康");
    EXPECT_TRUE(opened<routes::HealthyEating>());
    EXPECT_TRUE(shows("控糖餐桌"));
    shot("eating");
    tap("孕期饮食");
    EXPECT_TRUE(shows("孕早期吃什么好"));
    shot("eating-column");
    for (int i = 0; i < 4; ++i)
        fling({187, 600}, {187, 150});
    EXPECT_EQ(sandbox.last("pagelist.json")["pageNo"], "2");
    EXPECT_EQ(sandbox.last("pagelist.json")["column_id"], "1");
    EXPECT_TRUE(shows("孕期零食"));
    tap("孕期零食");
    EXPECT_TRUE(shows("原味坚果一小把"));
    EXPECT_EQ(depth(), 5);
}

TEST_F(HealthTools, TheColumnsNameComesFromTheServerAndEmptyListsSaySo)
{
    sandbox.answer("pagelist.json",
                   sandbox::ok(QJsonObject{{"column_name", "春季食谱"}, {"eatlist", QJsonArray()}}));
    open(routes::HealthyEatingColumn{"9", "旧的名字"});
    EXPECT_TRUE(shows("春季食谱"));
    EXPECT_TRUE(shows("抱歉，暂无信息喔"));
    back();

    sandbox.answer("columnlist.json", sandbox::ok(QJsonArray()));
    open(routes::HealthyEating{});
    EXPECT_TRUE(shows("抱歉，暂无信息喔"));
}

TEST_F(HealthTools, ARowOfOneArticleHidesItsSecondTile)
{
    open(routes::HealthyEating{});
    UQEatHealthyItemCell row({0, 0, 375, UQEatHealthyItemCell::height()});
    row.reloadData({UQEatHealthyItemModel{.title = "一篇"}});
    const auto tiles = row.findChildren<UQEatHealthyItemColumnView*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_FALSE(tiles[0]->isHidden());
    EXPECT_TRUE(tiles[1]->isHidden());
    EXPECT_EQ(tiles[1]->left(), 8 + 177.5 + 5);
}

} // namespace
