#include "Common/session/ZVUser_Info.h"
#include "routes/MineRoutes.h"
#include "web/WebTest.h"

namespace {

class Bill : public WebTest {
protected:
    void openBill()
    {
        open(routes::MyServices{});
        tap("我的住院账单");
        container = routes::mainNav()->topPage();
    }

    /// The day of the stay that the caller's plan says today is.
    int planDay()
    {
        const QJsonObject day = sandbox.call("hos/departhealthplan/getUserHealthPlanTask.json",
                                             {{"token", ZVUser_Info::getUserInfo().my_token}});
        return day["result"].toObject()["daydiff"].toInt();
    }
};

TEST_F(Bill, TheStayOfThePlanIsBilledDayByDayUpToToday)
{
    logIn();
    ASSERT_EQ(planDay(), 3);
    openBill();
    EXPECT_TRUE(shows("今天是入院第3天"));
    // 426.40 + 274.00 + 219.40, out of a deposit of 3000.00.
    EXPECT_TRUE(shows("¥919.80"));
    EXPECT_TRUE(shows("¥2080.20"));
    EXPECT_TRUE(shows("今日暂计"));
    shot("bill");
    scrollTo("入院第1天");
    EXPECT_FALSE(showsNow("入院第4天"));
    shot("bill-first-day");
}

TEST_F(Bill, ANewPatientHasNoneUntilHisStayBegins)
{
    logIn("13900139000");
    openBill();
    EXPECT_TRUE(shows("暂无住院账单"));
    shot("no-bill");

    back();
    const QString today =
        sandbox.call("hos/departhealthplan/getPlanDetial.json", {{"planid", "302"}})["result"]
            .toObject()["time"]
            .toString();
    sandbox.call("hos/departhealthplan/saveUserHealthPlan.json",
                 {{"planid", "302"}, {"starttime", today}, {"token", ZVUser_Info::getUserInfo().my_token}});
    ASSERT_EQ(planDay(), 1);
    openBill();
    EXPECT_TRUE(shows("今天是入院第1天"));
    EXPECT_TRUE(shows("¥426.40"));
    EXPECT_FALSE(showsNow("入院第2天"));
}

} // namespace
