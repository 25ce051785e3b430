#include "Common/shell/Reminders.h"
#include "api/FetalMovementCalls.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/Sound.h"
#include "reminders/medication/UQMedicinalRequest.h"
#include "routes/CardsRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PlansRoutes.h"
#include "routes/RecordsRoutes.h"
#include "routes/RemindersRoutes.h"
#include "routes/ToolsRoutes.h"
#include "support/app/AppTest.h"

namespace {

using namespace ReminderType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ReminderManager : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        logIn();
    }

    void rebuild()
    {
        shell::reminders().scheduleLocalNotificationWhenLogin();
        settle();
    }

    void arrive(const QJsonObject& userInfo)
    {
        LocalNotifications::Received.post(userInfo);
        settle();
    }

    void openNotification(const char* type)
    {
        shell::reminders().handleLocalNotificationWithUserInfo({{"type", type}, {"projectId", 8}});
        advance(1s);
    }
};

TEST_F(ReminderManager, LogoutLeavesOnlyCardNoticesWhateverArrivesLate)
{
    const UQMRFrequencyModel daily{.ID = 1, .timings = {"12:00"}};
    UQMedicinalRequest::saveRemindPlanByRemindID(0, {.drugName = "钙片", .frequencyModel = daily}, {}, {});
    UQFMRequest::modifyFetalMovementRemind({.status = "111"}, {}, {});
    settle();
    rebuild();
    LocalNotifications::schedule({.fireDate = Clock::now().addSecs(3600), .userInfo = {{"type", MyCard}}});
    EXPECT_THAT(LocalNotifications::scheduled(), SizeIs(7 + 3 + 1 + 1));

    sandbox.stall(sandbox::Sandbox::everyPath);
    rebuild();
    logOut();
    release();
    ASSERT_THAT(LocalNotifications::scheduled(), SizeIs(1));

    sandbox.clearRequests();
    rebuild();
    EXPECT_THAT(sandbox.requests(), IsEmpty());
}

TEST_F(ReminderManager, OnlyTheFirstLaunchClearsEverything)
{
    for (const int left : {0, 1}) {
        LocalNotifications::schedule({.fireDate = Clock::now().addSecs(60), .userInfo = {{"type", MyCard}}});
        shell::reminders().cancelAllNotificationWhenFirstDidLaunching();
        EXPECT_THAT(LocalNotifications::scheduled(), SizeIs(left));
    }
}

TEST_F(ReminderManager, EachKindOpensItsPage)
{
    const struct {
        const char* type;
        std::type_index route;
    } cases[] = {{Feedback, typeid(routes::Feedback)},
                 {Shop, typeid(routes::Shop)},
                 {RecoveredPlan, typeid(routes::RunningPlan)},
                 {Examine, typeid(routes::ExaminationDetail)},
                 {FetalMovement, typeid(routes::FetalMovement)},
                 {MyCard, typeid(routes::SpeedCards)},
                 {Medication, typeid(routes::MedicationReminders)}};
    for (const auto& [type, route] : cases) {
        openNotification(type);
        EXPECT_TRUE(opened(route)) << type;
    }
    for (const char* type : {Medication, FetalMovement, "unknown"})
        openNotification(type);
    EXPECT_EQ(depth(), std::ssize(cases));
}

TEST_F(ReminderManager, TheNewestAlertReplacesTheOthersAndOnlyItsLastButtonOpens)
{
    arrive({{"type", Medication}, {"timing", "08:00"}, {"isLast", 1}});
    EXPECT_TRUE(shows("若需继续用药请重新设置"));
    EXPECT_THAT(Device::playedAlerts(), IsEmpty());

    arrive({{"type", FetalMovement}, {"timing", "09:00"}});
    EXPECT_THAT(Device::playedAlerts(), ElementsAre(Device::AlertSound{true, true}));
    arrive({{"type", RecoveredPlan}});
    tap("稍后再说");
    EXPECT_FALSE(showsNow("08:00"));
    EXPECT_EQ(depth(), 0);

    arrive({{"type", FetalMovement}, {"timing", "12:00"}});
    tap("立即开始");
    EXPECT_TRUE(waitUntil([] { return bool(opened<routes::FetalMovement>()); }));
}

} // namespace
