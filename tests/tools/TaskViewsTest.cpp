#include "platform/clients/Analytics.h"
#include "support/app/PageTest.h"
#include "tools/tasks/UQHealthScoreToolView.h"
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

/// A page that shows the views as the home list and the privilege centre would.
class TaskViewsPage : public ZVSuperViewController {
public:
    UQHealthHomeTaskCell* home = nullptr;
    UQHealthProgressView* progress = nullptr;
    UQHealthScoreToolView* tools = nullptr;
    QList<int> tapped;

protected:
    void viewDidLoad() override
    {
        ZVSuperViewController::viewDidLoad();
        setCurrentTitle("健康习惯");
        home = add<UQHealthHomeTaskCell>({0, 64, Screen::Width, UQHealthHomeTaskCell::Height});
        progress = add<UQHealthProgressView>({20, 260, 335, 8});
        tools = add<UQHealthScoreToolView>({0, 290, Screen::Width, UQHealthScoreToolView::Height});
        tools->didSelectedIndex = {this, [this](int index) { tapped << index; }};
    }
};

class TaskViews : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        page = push(new TaskViewsPage);
        page->home->reloadData({task("7", "每日签到", 5, 10, true), task("6", "修改昵称", 10, 0, false)});
        page->tools->fillViewWithValue(
            QJsonArray{QJsonObject{{"name", "体重指数"}, {"desc", "算算你的体重是否标准"}},
                       QJsonObject{{"name", "天天运动"}, {"desc", "走路也能赚健康金"}},
                       QJsonObject{{"name", 12}, {"desc", "名字是数字"}}});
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

TEST_F(TaskViews, TheProgressIsKeptInItsRange)
{
    page->progress->setProgress(1.5);
    EXPECT_EQ(page->progress->progress(), 1);
    page->progress->setProgress(-0.2);
    EXPECT_EQ(page->progress->progress(), 0);
}

TEST_F(TaskViews, TheToolsGridReportsTheToolTapped)
{
    EXPECT_TRUE(showsNow("算算你的体重是否标准"));
    EXPECT_FALSE(showsNow("12"));
    tap("名字是数字");
    tap("体重指数");
    EXPECT_EQ(page->tapped, (QList<int>{2, 0}));
}

} // namespace
