#include "CardTest.h"
#include "home/modules/HomeModules.h"
#include "home/modules/UQFunctionCollectionViewCell.h"
#include "home/modules/UQFunctionTableViewCell.h"
#include "models/Records.h"
#include "platform/clients/Analytics.h"
#include "routes/BookingRoutes.h"
#include "routes/HomeRoutes.h"
#include "routes/RecordsRoutes.h"
#include "routes/ToolsRoutes.h"

namespace {

using Modules = CardTest;

TEST_F(Modules, ATapIsReportedByItsPlace)
{
    using enum HomeModules::Place;
    const UQAllModuleModel recommended{.title = "Quorin推荐"};
    const UQAllModuleModel other{.title = "就医服务"};
    const struct {
        qint64 id;
        HomeModules::Place place;
        const UQAllModuleModel* group;
        QString report;
    } cases[] = {
        {26, HomeGrid, nullptr, "Homepage_More_click 首页_更多功能"},
        {26, AllModules, &recommended, "MoreRecommend_More_click 更多功能_Quorin推荐_更多功能"},
        {8, AllModules, &other, "More_Register_click 更多功能_预约挂号"},
        {18, CommonTools, nullptr, "Exclusivetool_FetalMovement_click 专属工具_数胎动"},
        {8, AllModules, nullptr, ""},
        {11, HomeGrid, nullptr, ""},
    };
    for (const auto& each : cases) {
        const qsizetype before = Analytics::reports().size();
        HomeModules::eventWithType({.id = each.id}, each.place, each.group);
        QString report;
        for (const auto& sent : Analytics::reports().sliced(before))
            report += sent.name + ' ' + sent.label;
        EXPECT_EQ(report, each.report);
    }
}

TEST_F(Modules, TheGridFollowsItsList)
{
    auto modules = recordsFrom<UQHomeModuleModel>(
        sandbox.call("V2.0/module/findModuleByDept.json", {{"deptId", "202"}})["result"]);
    ASSERT_EQ(modules.size(), 12);
    modules[0].hasRedPoint = true;
    auto* grid = place<UQFunctionTableViewCell>({0, 64, 0, 0});
    int tapped = -1;
    grid->didSelectedAtIndex = {&owner, [&](int index) { tapped = index; }};

    grid->fillCellWithDatas(modules.first(9));
    EXPECT_EQ(grid->height(), 252);
    const auto* first = dynamic_cast<UQFunctionCollectionViewCell*>(grid->hitTest({46, 30}));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->showsRedPoint());

    grid->fillCellWithDatas(modules.mid(1, 5));
    EXPECT_EQ(grid->height(), 168);
    EXPECT_FALSE(first->showsRedPoint());
    EXPECT_FALSE(showsNow("健康服务"));
    tap("加速上网");
    EXPECT_EQ(tapped, 4);
}

TEST_F(Modules, TheMorePageOpensModulesAndToolCategories)
{
    watch<routes::BookingHospitals>();
    watch<routes::Examinations>();
    open(routes::AllModules{});
    shot("all-modules");
    tap("预约挂号");
    EXPECT_TRUE(opened<routes::BookingHospitals>());
    EXPECT_EQ(Analytics::eventCount("MoreRecommend_Register_click"), 1);
    back();

    tap("专属工具");
    EXPECT_EQ(sandbox.last("findAssociationModule.json")["moduleId"], "32");
    shot("common-tools");
    tap("检查项目");
    EXPECT_TRUE(opened<routes::Examinations>());
    EXPECT_EQ(Analytics::eventCount("Exclusivetool_Censor_click"), 1);
}

TEST_F(Modules, TheMorePageScrollsToItsLastTools)
{
    watch<routes::HealthyEating>();
    open(routes::AllModules{});
    EXPECT_TRUE(shows("健康工具"));
    scrollTo("吃出健康");
    shot("all-modules-end");
    tap("吃出健康");
    EXPECT_TRUE(opened<routes::HealthyEating>());
}

TEST_F(Modules, TheMorePageSearchesAndOpensAResult)
{
    watch<routes::Examinations>();
    open(routes::AllModules{});
    tap("输入要搜索的功能名称");
    type("检");
    EXPECT_TRUE(shows("体检须知"));
    EXPECT_FALSE(showsNow("就医指南"));
    shot("search-suggestions");

    key("Return");
    EXPECT_TRUE(shows("搜索结果"));
    shot("search-results");
    tap("检查项目");
    EXPECT_TRUE(opened<routes::Examinations>());

    back();
    back();
    tap("取消");
    EXPECT_TRUE(canTap("就医指南"));

    tap("输入要搜索的功能名称");
    back();
    EXPECT_TRUE(canTap("就医指南"));
    EXPECT_TRUE(routes::isOnTop<routes::AllModules>());
}

TEST_F(Modules, TheMorePageTellsOfARefusal)
{
    sandbox.answer("getAllModule.json", sandbox::refuse("系统维护中"));
    open(routes::AllModules{});
    EXPECT_TRUE(shows("系统维护中"));
    EXPECT_FALSE(showsNow("努力加载中"));
}

} // namespace
