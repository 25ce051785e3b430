#include "CardTest.h"
#include "api/RecoveryPlanCalls.h"
#include "home/plan/UQHomeRecoveredPlanCell.h"
#include "home/plan/UQHomeRecoveredPlanItemView.h"
#include "home/plan/UQHomeSetTimeAlertView.h"
#include "routes/PlansRoutes.h"

namespace {

class PlanCard : public CardTest {
protected:
    void SetUp() override
    {
        CardTest::SetUp();
        logIn();
        card = place<UQHomeRecoveredPlanCell>({0, 64, 0, 0});
        card->reFresh = {&owner, [this] { ++heightChanges; }};
        fill();
    }

    void fill()
    {
        UQRecoveredPlanRequest::getTodayHealthPlanTaskSuccess(
            {card, [this](const TodayPlan& plan) { card->upldateByModelData(plan); }}, {});
        settle();
    }

    UQHomeRecoveredPlanCell* card = nullptr;
    int heightChanges = 0;
};

TEST_F(PlanCard, TasksAreTickedOneByOneDownToTheAllDoneLine)
{
    EXPECT_TRUE(shows("今日住院计划 (未完成4)"));
    EXPECT_FALSE(showsNow("午餐"));
    shot("plan");

    tap("慢走十分钟");
    EXPECT_TRUE(shows("(未完成3)"));
    const auto sent = sandbox.last("markFinish.json");
    EXPECT_EQ(sent.parameters, (sandbox::Pairs{{"uplanid", "8801"}, {"taskid", "9002"}, {"dayorder", "3"}}));

    drag({100, 125}, {250, 125});
    EXPECT_TRUE(shows("(未完成2)"));
    EXPECT_FALSE(showsNow("测量血压"));
    EXPECT_LT(rectOf("午餐").top(), rectOf("腹式呼吸").top());
    EXPECT_EQ(heightChanges, 0);
    EXPECT_EQ(card->height(), 178);

    tap("腹式呼吸");
    EXPECT_TRUE(shows("(未完成1)"));
    EXPECT_EQ(heightChanges, 1);
    EXPECT_EQ(card->height(), 106);

    tap("午餐");
    EXPECT_TRUE(shows("今日计划已全部完成"));
    EXPECT_FALSE(card->animaIsRunning());
    shot("plan-done");

    fill();
    EXPECT_TRUE(showsNow("今日计划已全部完成"));
    watch<routes::RunningPlan>();
    tap("查看计划");
    EXPECT_TRUE(opened<routes::RunningPlan>());
}

TEST_F(PlanCard, OneCompletionRunsAtATimeAndARefusedOneLeavesItsTask)
{
    sandbox.answer("markFinish.json", sandbox::refuse("计划已结束"));
    sandbox.stall("markFinish.json");
    tap("测量血压");
    tap("慢走十分钟");
    EXPECT_TRUE(card->animaIsRunning());
    EXPECT_EQ(sandbox.count("markFinish.json"), 1);

    release();
    EXPECT_TRUE(shows("计划已结束"));
    EXPECT_TRUE(shows("(未完成4)"));
    EXPECT_FALSE(card->animaIsRunning());
}

TEST_F(PlanCard, AnAnswerThatComesAfterARefillTakesNoOtherTask)
{
    sandbox.stall("markFinish.json");
    tap("测量血压");
    card->upldateByModelData({.planid = 1, .tasks = {{.Id = "1", .name = "复查血常规"}}});
    release();
    advance(2s);
    EXPECT_TRUE(showsNow("复查血常规"));
}

TEST_F(PlanCard, NotesOpenWithoutTickingAndNoPlanTakesNoRoom)
{
    const auto notes = watch<routes::PlanTask>();
    tap(80, 154);
    EXPECT_EQ(notes->taskID, "9001");
    EXPECT_EQ(sandbox.count("markFinish.json"), 0);

    card->upldateByModelData(TodayPlan::from({}));
    EXPECT_EQ(card->cardHeight(), 0);
}

using TaskTick = PageTest;

TEST_F(TaskTick, ATickedTaskIsReportedDoneWhileItsTickIsStillBeingUncovered)
{
    auto* row = push(new Page)->add<UQHomeRecoveredPlanItemView>(
        Frame{5, 100, 365, 70}, UQHomeTodayHealthPlanTaskModel{.name = "慢走"});
    const Duration start = Clock::uptime();
    std::optional<Duration> reported;
    row->playCompletion({&owner, [&] { reported = Clock::uptime() - start; }});
    // The edge widens for 0.5 s; the tick is then uncovered over 0.3 s.
    driver.wait(1s);
    ASSERT_TRUE(reported);
    EXPECT_GE(*reported, 700ms);
    EXPECT_LT(*reported, 750ms);
}

using ReminderTimeAlert = PageTest;

TEST_F(ReminderTimeAlert, OnlySavingReportsTheChoice)
{
    QStringList saved;
    const auto show = [&] {
        auto* alert = new UQHomeSetTimeAlertView(7, 30, true);
        alert->complateBlock = {&owner, [&](int hours, int minute, bool on) {
                                    saved += QString("%1:%2 %3").arg(hours).arg(minute).arg(on);
                                }};
        alert->show();
        settle();
    };

    show();
    shot("reminder-time");
    tap(10, 100);
    EXPECT_FALSE(showsNow("设置提醒"));

    show();
    tap("消息提示开关");
    tap("保  存");
    EXPECT_FALSE(showsNow("设置提醒"));
    EXPECT_EQ(saved, QStringList{"7:30 0"});
}

} // namespace
