#include "Common/shell/Application.h"
#include "Common/shell/Home.h"
#include "models/UQDeptModel.h"
#include "routes/HomeRoutes.h"
#include "support/app/PageTest.h"

namespace {

using FollowedDepartment = PageTest;

TEST_F(FollowedDepartment, AChoiceIsStoredUnderItsGroupAndMarkedNextTime)
{
    int changes = 0;
    open(routes::ChooseFollowedDepartment{.selectChangeBlock = {&owner, [&] { ++changes; }}});
    EXPECT_TRUE(shows("心血管内科"));
    tap("外科");
    tap("内科");
    tap("外科");
    EXPECT_EQ(sandbox.count("getUqdeptList.json"), 2);

    tap("骨科");
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sandbox.last("submitUqdept.json")["dept_id"], "202");
    EXPECT_EQ(followedDepartment().value().parent_id, "2");

    restart();
    open(routes::ChooseFollowedDepartment{});
    EXPECT_TRUE(shows("骨科"));
    shot("departments");
}

TEST_F(FollowedDepartment, OnlyTheSelectedGroupsDepartmentsAreListed)
{
    sandbox.fail("getTwodeptList.json");
    open(routes::ChooseFollowedDepartment{});
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("心血管内科"));

    sandbox.fail("getUqdeptList.json");
    tap("外科");
    EXPECT_FALSE(showsNow("心血管内科"));
    sandbox.restore();
    tap("外科");
    EXPECT_TRUE(shows("骨科"));
}

TEST_F(FollowedDepartment, AStoredDepartmentFarDownIsScrolledIntoSight)
{
    QJsonArray departments;
    for (int number = 10; number < 50; ++number)
        departments.append(QJsonObject{{"dept_id", number}, {"dept_name", QString("第%1病区").arg(number)}});
    sandbox.answer("getUqdeptList.json", sandbox::ok(departments));
    followDepartment({.dept_id = "30", .parent_id = "2"});

    open(routes::ChooseFollowedDepartment{});
    EXPECT_TRUE(shows("第30病区"));
    EXPECT_FALSE(showsNow("第29病区"));
}

TEST_F(FollowedDepartment, LeavingOnAFirstRunReturnsToTheWindowOrFinishesTheStartUp)
{
    struct Shell : shell::Provides<shell::Home>, shell::Provides<shell::Application> {
        bool hideSeleWindow() override { return windowIsLeft; }
        void layoutNotificationAndLocation() override { steps += "location"; }
        void showCachePop() override { steps += "pop-up"; }
        bool windowIsLeft = true;
        QStringList steps;
    } shell;

    open(routes::ChooseFollowedDepartment{.isRootSouce = true});
    back();
    EXPECT_TRUE(shell.steps.isEmpty());

    shell.windowIsLeft = false;
    open(routes::ChooseFollowedDepartment{.isRootSouce = true});
    back();
    EXPECT_EQ(shell.steps, QStringList({"location", "pop-up"}));
}

} // namespace
