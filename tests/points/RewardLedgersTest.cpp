#include "routes/PointsRoutes.h"
#include "routes/RemindersRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/WalletRoutes.h"
#include "support/app/PageTest.h"

namespace {

using RewardLedgers = PageTest;

TEST_F(RewardLedgers, TheStepRewardIsPaidAsHealthMoneyAndListed)
{
    logIn();
    open(routes::Wallet{});
    EXPECT_TRUE(shows("15.00元"));
    tap("健康金");
    // The sample flows add up to what the wallet holds.
    for (const char* flow : {"+1.00", "+3.00", "+10.00", "-2.00"})
        EXPECT_TRUE(shows(flow)) << flow;

    back();
    open(routes::Pedometer{});
    tap("立即去领取健康金");
    EXPECT_TRUE(shows("已成功领取0.86健康金"));
    back();
    open(routes::Wallet{});
    EXPECT_TRUE(shows("15.86元"));
    EXPECT_TRUE(shows("24.66财富"));
    tap("健康金");
    EXPECT_TRUE(shows("+0.86"));
}

TEST_F(RewardLedgers, AMedicationCheckInIsWrittenInThePointsLedger)
{
    logIn();
    sandbox.call("hos/medicationremind/saveRemindPlan.json",
                 {{"token", sandbox.addAccount()["token"].toString()},
                  {"drugname", "硝苯地平控释片"},
                  {"frequencyid", "1"},
                  {"timing", "10:00"},
                  {"enddate", ""},
                  {"hasring", "1"},
                  {"hasshake", "0"}});
    open(routes::MedicationReminders{});
    tap("打卡");
    EXPECT_TRUE(shows("获得5积分"));
    tap(187, 500);
    open(routes::PointsRecords{});
    EXPECT_TRUE(shows("按时服药打卡"));
}

} // namespace
