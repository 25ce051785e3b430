#include "Common/shell/Application.h"
#include "home/department/UQSelectDepartmentWindow.h"
#include "support/app/PageTest.h"

namespace {

struct WatchedApplication : shell::Provides<shell::Application> {
    void layoutNotificationAndLocation() override { ++starts; }
    int starts = 0;
};

class DepartmentWindow : public PageTest {
protected:
    void present()
    {
        application.emplace();
        closings = 0;
        selectWindow = UQSelectDepartmentWindow::present();
        selectWindow->didClose = {&owner, [this] { ++closings; }};
        settle();
    }

    void expectEnded()
    {
        EXPECT_FALSE(showsNow("跳过"));
        EXPECT_EQ(closings, 1);
        EXPECT_EQ(application->starts, 1);
    }

    std::optional<WatchedApplication> application;
    QPointer<UQSelectDepartmentWindow> selectWindow;
    int closings = 0;
};

TEST_F(DepartmentWindow, AChoiceReplacesTheDefault)
{
    EXPECT_TRUE(UQSelectDepartmentWindow::isDue());
    present();
    shot("department-window");
    EXPECT_EQ(followedDepartment()->dept_name, "心血管内科");

    tap("骨科");
    expectEnded();
    EXPECT_EQ(followedDepartment()->dept_name, "骨科");
    EXPECT_EQ(sandbox.last("treat/submitUqdept.json")["dept_id"], followedDepartment()->dept_id);
    EXPECT_FALSE(UQSelectDepartmentWindow::isDue());
}

TEST_F(DepartmentWindow, EveryOtherEndAlsoStartsLocationAndPush)
{
    sandbox.fail("treat/getCommenddeptList.json");
    present();
    expectEnded();
    EXPECT_TRUE(UQSelectDepartmentWindow::isDue()) << "no department is followed yet";
    sandbox.restore();

    present();
    tap("跳过 5");
    expectEnded();

    present();
    advance(5s);
    EXPECT_TRUE(showsNow("跳过 0"));
    advance(1s);
    expectEnded();
}

TEST_F(DepartmentWindow, ItWaitsBehindTheFullListAndExpiresThereSilently)
{
    present();
    tap("选择其它科室 >");
    advance(1s);
    EXPECT_FALSE(showsNow("跳过"));
    selectWindow->showAgain();
    EXPECT_TRUE(showsNow("跳过 4"));

    tap("选择其它科室 >");
    advance(6s);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(application->starts, 0);
}

} // namespace
