#include "api/FetalMovementCalls.h"
#include "reminders/MedicationTest.h"
#include "reminders/notifications/DoseSchedule.h"
#include "routes/AccountRoutes.h"
#include "routes/RemindersRoutes.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Reminders = MedicationTest;

UQMedicinalModel plan(const QStringList& times, const QString& start, const QString& end, int everyDays = 1)
{
    return {.endDate = end, .ufrequencyday = everyDays, .nextRemindTime = start, .utiming = times};
}

/// On Monday the 16th at 10:00; a plan's last dose is marked with "!".
QString firesOf(const QList<UQMedicinalModel>& plans)
{
    QStringList fires;
    for (const DoseFire& fire : comingDoses(plans, {QDate(2026, 3, 16), QTime(10, 0)}))
        fires << fire.moment.toString("dd HH:mm") + (fire.isLast ? "!" : "");
    return fires.join(", ");
}

TEST(DoseSchedule, FollowsEachPlanFromItsFirstDayToItsLast)
{
    const std::pair<QList<UQMedicinalModel>, QString> cases[] = {
        {{plan({"08:00", "20:00"}, "20260316", "20260317")}, "16 20:00, 17 08:00, 17 20:00!"},
        {{plan({"08:00"}, "20260319", "20260320")}, "19 08:00, 20 08:00!"},
        {{plan({"00:00"}, "20260317", "20260318")}, "17 00:00, 18 00:00!"},
        {{plan({"12:00"}, "20260316", "20260321", 2)}, "16 12:00, 18 12:00, 20 12:00!"},
        {{plan({"12:00"}, "20260316", "", 3)},
         "16 12:00, 19 12:00, 22 12:00, 25 12:00, 28 12:00, 31 12:00, 03 12:00"},
        {{plan({"12:00"}, "20260316", "20260316"), plan({"12:00"}, "20260316", "20260317")},
         "16 12:00!, 17 12:00!"},
        {{plan({"09:00"}, "20260316", "20260316"), plan({"noon"}, "20260316", ""), plan({"12:00"}, "", "")},
         ""},
    };
    for (const auto& [plans, expected] : cases)
        EXPECT_EQ(firesOf(plans), expected);
}

TEST(DoseSchedule, EveryDoseTimeKeepsItsNextFireHoweverManyPlansThereAre)
{
    QList<UQMedicinalModel> plans;
    for (int minute = 0; minute < 60; ++minute)
        plans << plan({QTime(9, minute).toString("HH:mm")}, "20260316", "");
    EXPECT_EQ(firesOf(plans).count("17 09:"), 60);
}

TEST_F(Reminders, SurviveARestartFallSilentAtLogoutAndReturnAtLogin)
{
    givePlan("阿莫西林胶囊", "10:30");
    open(routes::MedicationReminders{});
    quit();
    Clock::setNow(startTime().addSecs(3600));
    launch();
    tap("打卡赢积分");
    EXPECT_TRUE(shows("未打卡"));
    restart();
    EXPECT_FALSE(shows("时间到了")) << "a missed reminder rings once";
    EXPECT_EQ(scheduled().value(0), "03-17 10:30");

    logOut();
    EXPECT_THAT(LocalNotifications::scheduled(), IsEmpty());

    open(routes::PasswordLogin{});
    type("请输入密码", "123456");
    tap("登录");
    advance(2s);
    EXPECT_EQ(scheduled().value(0), "03-17 10:30");
}

TEST_F(Reminders, KeepRingingWhileTheApplicationRunsForWeeks)
{
    givePlan("阿莫西林胶囊", "10:30");
    open(routes::MedicationReminders{});
    back();
    send({{"event", "background"}});
    ASSERT_EQ(scheduled().size(), 7);

    advance(std::chrono::days(10));
    EXPECT_EQ(scheduled().value(0), "03-26 10:30");
    sandbox.fail("getRemindList.json");
    advance(std::chrono::days(1));
    EXPECT_EQ(scheduled().value(0), "03-27 10:30") << "a failed renewal keeps what was scheduled";
}

TEST_F(Reminders, AClockSetBackOrFarAheadSchedulesTheDosesAnewFromTheNewTime)
{
    int rings = 0;
    const auto countRings = [&] {
        LocalNotifications::Received.observe({&owner, [&](const QJsonObject& userInfo) {
                                                  rings += userInfo["type"] == ReminderType::Medication;
                                              }});
    };
    const auto ringsAtEight = [&](QDate day) {
        setClock({day, QTime(7, 59)});
        rings = 0;
        advance(2min);
        return rings;
    };
    countRings();
    givePlan("阿莫西林胶囊", "08:00");
    open(routes::MedicationReminders{});
    back();
    const QDate today = startTime().date();

    setClock({today.addDays(10), QTime(10, 0)});
    EXPECT_EQ(rings, 7) << "each missed dose that was kept rings once";
    EXPECT_EQ(scheduled().value(0), "03-27 08:00");
    EXPECT_EQ(ringsAtEight(today.addDays(2)), 1);
    EXPECT_EQ(scheduled().value(0), "03-19 08:00");

    setClock({QDate(2099, 3, 16), QTime(10, 0)});
    EXPECT_EQ(ringsAtEight(today.addDays(3)), 1);

    setClock({QDate(2099, 3, 16), QTime(10, 0)});
    quit();
    Clock::setNow({today.addDays(4), QTime(7, 0)});
    launch();
    countRings();
    EXPECT_EQ(ringsAtEight(today.addDays(4)), 1);
}

TEST_F(Reminders, ThePlansReminderBeginsAtTheNextEightAndOnlyTheServerEndsIt)
{
    setClock({QDate(2026, 3, 17), QTime(8, 30)});
    const auto afterLogin = [this] {
        shell::reminders().scheduleLocalNotificationWhenLogin();
        settle();
        return scheduled(ReminderType::RecoveredPlan);
    };
    EXPECT_THAT(afterLogin(), ElementsAre("03-18 08:00"));
    sandbox.fail(sandbox.everyPath);
    EXPECT_THAT(afterLogin(), ElementsAre("03-18 08:00"));
    sandbox.answer(sandbox.everyPath, sandbox::refuse("没有进行中的计划"));
    EXPECT_THAT(afterLogin(), IsEmpty());
}

TEST_F(Reminders, FetalMovementSettingsKeepTheirEditsAndSkipUnreadableTimes)
{
    UQFMRemindModel settings = UQFMRemindModel::from("no object");
    settings.modifyStatus(true, 1);
    settings.modifyStatus(true, 2);
    settings.modifyTime("later", 2);
    UQFMRequest::modifyFetalMovementRemind(settings, {}, {});
    settle();
    UQFMRequest::getFetalMovementRemindWithCompletion({}, {});
    settle();
    EXPECT_THAT(scheduled(ReminderType::FetalMovement), ElementsAre("03-16 12:00"));

    setClock({QDate(2026, 3, 16), QTime(12, 0)});
    tap("稍后再说");
    EXPECT_THAT(scheduled(ReminderType::FetalMovement), ElementsAre("03-17 12:00"));
    EXPECT_EQ(UQFMRemindModel::from(QJsonObject{{"isopen", "1"}}).status, "100");
}

} // namespace
