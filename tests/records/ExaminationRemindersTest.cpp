#include "routes/RecordsRoutes.h"
#include "support/app/AppTest.h"

namespace {

class ExaminationReminders : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        logIn();
    }

    /// For an hour from now, as the wheels begin.
    void setReminder(qint64 projectID)
    {
        open(routes::ExaminationDetail{projectID});
        tap("设置提醒");
        shot("reminder-time");
        tap("完成");
        tap("我知道了");
        back();
    }

    QString lastChange(const QString& key) { return sandbox.last("modifyRemindTime.json")[key]; }
};

TEST_F(ExaminationReminders, OnlyTheLiveOneRingsAlsoAfterARestart)
{
    for (const qint64 examination : {8, 9, 10})
        setReminder(examination);
    open(routes::ExaminationReminders{});
    tap("提醒开关：心脏彩超");
    tap("血脂四项");
    tap("删除提醒");
    tap("心电图");
    drag({235, 257}, {235, 223});
    tap("完成");

    restart();
    send({{"event", "clock"}, {"time", "2026-03-16T11:30:00"}});
    EXPECT_FALSE(shows("到时间做检查啦。"));
    send({{"event", "clock"}, {"time", "2026-03-16T12:00:00"}});
    tap("点击查看");
    EXPECT_TRUE(shows("记录心脏电活动"));
}

TEST_F(ExaminationReminders, EscapeClosesTheWheelsBeforeThePage)
{
    open(routes::ExaminationDetail{8});
    tap("设置提醒");
    back();
    EXPECT_FALSE(shows("完成"));
    EXPECT_TRUE(routes::isOnTop<routes::ExaminationDetail>());
    EXPECT_EQ(sandbox.count("saveExUserRemind.json"), 0);
    back();
    EXPECT_FALSE(routes::isOnTop<routes::ExaminationDetail>());
}

TEST_F(ExaminationReminders, WheelsLeftOpenNeverGiveAPastTime)
{
    open(routes::ExaminationDetail{8});
    tap("设置提醒");
    Clock::setNow(startTime().addSecs(2 * 3600 + 20));
    tap("完成");
    EXPECT_EQ(sandbox.last("saveExUserRemind.json")["remindTime"].toLongLong(),
              startTime().addSecs(2 * 3600 + 60).toSecsSinceEpoch());
}

TEST_F(ExaminationReminders, TheLastWordWinsAndARefusalIsUndone)
{
    setReminder(8);
    open(routes::ExaminationReminders{});
    sandbox.stall("modifyRemindTime.json");
    tap("提醒开关：心电图");
    tap("心电图");
    drag({235, 200}, {235, 166});
    shot("reminder-expanded");
    tap("完成");
    release();
    EXPECT_EQ(lastChange("isopen"), "0");
    EXPECT_EQ(lastChange("remindTime").toLongLong(), startTime().addSecs(2 * 3600).toSecsSinceEpoch());

    sandbox.answer("modifyRemindTime.json", sandbox::refuse("修改失败"));
    tap("心电图");
    drag({235, 200}, {235, 166});
    tap("完成");
    EXPECT_TRUE(shows("修改失败"));
    EXPECT_TRUE(shows("今天 12:00"));
    shot("reminders");

    tap("心电图");
    tap("删除提醒");
    EXPECT_TRUE(shows("暂无提醒"));
}

} // namespace
