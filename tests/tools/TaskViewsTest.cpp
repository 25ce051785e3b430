#include "platform/clients/Analytics.h"
#include "support/app/PageTest.h"
#include "tools/tasks/UQHealthTaskView.h"
#include "ui/page/ZVSuperViewController.h"

namespace {

UQHealthTaskModel task(const QString& id, const QString& name, int score, int experience, bool finish)
{
    return {.Id = id, .score = score, .h_score = experience, .task_name = name, .finish = finish};
}

TEST(HealthTaskRow, TheRewardLineLeavesOutWhatEarnsNothing)
{
    const std::tuple<int, int, QString> cases[] = {
        {5, 10, " +5积分   +10经验值  "}, {0, 8, " +8经验值  "}, {3, -2, " +3积分  "}, {0, 0, ""}};
    for (const auto& [score, experience, shown] : cases)
        EXPECT_EQ(UQHealthTaskView::rewardText(task("1", "签到", score, experience, false)), shown);
}

TEST(HealthProgress, TheProgressIsKeptInItsRange)
{
    UQHealthProgressView progress({0, 0, 220, 8});
    progress.setProgress(1.5);
    EXPECT_EQ(progress.progress(), 1);
    progress.setProgress(-0.2);
    EXPECT_EQ(progress.progress(), 0);
}

/// A page that shows the task card as a home list would.
class TaskViewsPage : public ZVSuperViewController {
public:
    UQHealthHomeTaskCell* home = nullptr;

protected:
    void viewDidLoad() override
    {
        ZVSuperViewController::viewDidLoad();
        setCurrentTitle("健康习惯");
        home = add<UQHealthHomeTaskCell>({0, 64, Screen::Width, UQHealthHomeTaskCell::Height});
    }
};

class TaskViews : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        page = push(new TaskViewsPage);
        page->home->reloadData({task("7", "每日签到", 5, 10, true), task("6", "修改昵称", 10, 0, false)});
        settle();
    }

    TaskViewsPage* page = nullptr;
};

TEST_F(TaskViews, OnlyAnUnfinishedTaskOpensItsScreenForALoggedInUser)
{
    shot("task-views");
    tap("每日签到");
    EXPECT_EQ(depth(), 1) << "a finished task does nothing";
    tap("修改昵称");
    EXPECT_TRUE(shows("密码登录"));
    back();
    logIn();
    EXPECT_EQ(depth(), 1) << "the tap is not repeated after the login";
    tap("修改昵称");
    EXPECT_EQ(depth(), 2);
    EXPECT_EQ(Analytics::eventCount("jksyjkrwdj"), 1);
    back();
    tap("更多习惯>");
    EXPECT_EQ(depth(), 2);
}

} // namespace
