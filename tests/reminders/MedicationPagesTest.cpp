#include "platform/device/Sound.h"
#include "reminders/MedicationTest.h"
#include "routes/RemindersRoutes.h"

using testing::IsEmpty;

namespace {

class Medication : public MedicationTest {
protected:
    /// Turns a wheel of the open sheet on by some rows.
    void turnWheel(const QString& chosenTitle, int rows)
    {
        const QPoint from = rectOf(chosenTitle).center();
        drag(from, from - QPoint(0, 36 * rows + 4));
    }

    void dismissReward()
    {
        EXPECT_TRUE(shows("恭喜你离健康又近了一点点且获得5积分"));
        shot("medication-reward");
        tap(187, 500);
    }
};

TEST_F(Medication, ADoseAMinuteAheadRingsAndIsPunched)
{
    tap("用药助手");
    tap("保存");
    EXPECT_TRUE(shows("请输入药品名称"));
    tap("确定");
    type("药品名称", "布洛芬&+缓释胶囊");
    tap("请选择用药频次");
    shot("medication-frequency");
    tap("每天一次");
    tap("08:00（每天）");
    turnWheel("08时", 2);
    turnWheel("00分", 1);
    tap("确定");
    shot("medication-add");
    tap("保存");

    EXPECT_TRUE(shows("布洛芬&+缓释胶囊"));
    EXPECT_TRUE(shows("10:01（每天）"));
    EXPECT_EQ(depth(), 1);
    EXPECT_FALSE(canTap("打卡"));

    advance(1min);
    EXPECT_TRUE(shows("时间到了，快去用药吧！"));
    EXPECT_EQ(Device::playedAlerts().size(), 1);
    tap("打卡赢积分");
    tap("打卡");
    dismissReward();
    EXPECT_TRUE(shows("已打卡"));
    EXPECT_EQ(depth(), 1);
}

TEST_F(Medication, APlanIsChangedAndItsRecordShowsTheMissedDays)
{
    givePlan("硝苯地平控释片", "10:00,20:00");
    open(routes::MedicationReminders{});
    tap("打卡");
    dismissReward();
    tap("硝苯地平控释片");
    tap("20:00（每天）");
    turnWheel("20时", 1);
    tap("确定");
    tap("计划用药至：");
    turnWheel("16日", 2);
    shot("medication-end-date");
    tap("确定");
    tap("保存");
    EXPECT_TRUE(shows("还需要用药3天"));
    EXPECT_THAT(scheduled(), testing::ElementsAre("03-16 21:00", "03-17 10:00", "03-17 21:00", "03-18 10:00",
                                                  "03-18 21:00"));
    shot("medication-list");

    // Left open overnight, the page shows the new day's doses.
    setClock({QDate(2026, 3, 17), QTime(10, 5)});
    tap("打卡赢积分");
    EXPECT_FALSE(showsNow("已打卡"));
    tap("硝苯地平控释片");
    shot("medication-detail");
    tap("打卡1次，缺打卡1次");
    tap("3月16日，有未打卡");
    EXPECT_TRUE(shows("已打卡"));
    shot("medication-record");

    tap("2026.03.17");
    turnWheel("3月", 1);
    tap("确定");
    EXPECT_EQ(sandbox.last("getPunchRecord.json")["month"], "202604");
    EXPECT_TRUE(shows("4月30日"));
}

TEST_F(Medication, APunchOnTheRecordTakesTheDaysDotAway)
{
    givePlan("阿莫西林胶囊", "10:00");
    open(routes::MedicationReminders{});
    tap("阿莫西林胶囊");
    tap("打卡记录：");
    ASSERT_TRUE(shows("3月16日，有未打卡"));
    tap("打卡");
    dismissReward();
    EXPECT_FALSE(showsNow("有未打卡"));

    routes::popTo<routes::MedicationReminders>();
    EXPECT_TRUE(shows("已打卡"));
}

TEST_F(Medication, ADeletedPlanFallsSilentEvenWhenTheListCannotBeFetched)
{
    givePlan("阿莫西林胶囊", "11:00");
    givePlan("盐酸二甲双胍片", "12:00");
    open(routes::MedicationReminders{});
    sandbox.fail("getRemindList.json");

    tap("我已经康复啦");
    tap("确认");
    EXPECT_EQ(scheduled().value(0), "03-16 12:00");
    tap("用药注意事项");
    EXPECT_TRUE(shows("随餐或餐后服用"));
    tap("知道啦");

    tap("我已经康复啦");
    tap("确认");
    EXPECT_TRUE(shows("未添加用药提醒，请点击右上角“+”添加"));
    EXPECT_THAT(scheduled(), IsEmpty());
}

TEST_F(Medication, APlanWhosePageWasLeftDuringTheSaveStillRings)
{
    open(routes::AddMedicationReminder{});
    type("药品名称", "维生素D");
    tap("请选择用药频次");
    tap("睡前一次");
    sandbox.stall("saveRemindPlan.json");
    tap("保存");
    back();
    release();
    EXPECT_EQ(scheduled().value(0), "03-16 21:30");
    EXPECT_EQ(depth(), 0);
}

TEST_F(Medication, APageThatAReminderOpensIsNotHiddenByWhatWasOpenBeneathIt)
{
    givePlan("阿莫西林胶囊", "10:01");
    open(routes::MedicationReminders{});
    open(routes::AddMedicationReminder{});
    tap("请选择用药频次");
    ASSERT_TRUE(shows("睡前一次"));

    advance(1min);
    tap("打卡赢积分");
    EXPECT_FALSE(showsNow("睡前一次"));
    tap("打卡");
    dismissReward();

    back();
    tap("扫码");
    advance(20s);
    ASSERT_TRUE(shows("手动输入"));
    setClock({QDate(2026, 3, 17), QTime(10, 0, 59)});
    tap("打卡赢积分");
    EXPECT_FALSE(showsNow("手动输入"));
}

TEST_F(Medication, AKnownCodeFillsInTheDrugAndAnUnknownOneOffersAWayOn)
{
    open(routes::AddMedicationReminder{});
    tap("扫码");
    send({{"event", "camera"}, {"text", "6901234567892"}});
    EXPECT_EQ(sandbox.count("getDrugNameByCode.json"), 0) << "a QR code is no drug code";

    send({{"event", "camera"}, {"barcode", "6909999999992"}});
    EXPECT_TRUE(shows("未找到该药品"));
    send({{"event", "camera"}, {"barcode", "6901234567892"}});
    tap("重试");
    EXPECT_TRUE(shows("阿莫西林胶囊"));

    send({{"event", "camera"}, {"text", "nothing of use"}});
    tap("扫码");
    shot("medication-scanner");
    advance(20s);
    tap("手动输入");
    tap("请选择用药频次");
    tap("每天两次");
    tap("保存");
    EXPECT_EQ(sandbox.last("saveRemindPlan.json")["drugcode"], "6901234567892");
}

} // namespace
