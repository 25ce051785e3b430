#include "Common/identity/ZVCommonTool.h"
#include "cards/tool/UQScoreTool.h"
#include "routes/CardsRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Serial = "312345678901";

class ScoreTool : public PageTest {
protected:
    QString giveCard()
    {
        return sandbox.call("sandbox/cards", {{"pro_type", "1"}}).value("result")["order_id"].toString();
    }

    int useReports() const { return sandbox.count("getNetCallBack.json"); }
};

TEST_F(ScoreTool, OutsideAHospitalTheUseWaitsForTheUsersWord)
{
    logIn();
    const QString card = giveCard();
    ZVCommonTool::setAPModel();
    int used = 0;
    UQScoreTool::requestDownRate(card, CardPayment::Money, {&owner, [&used] { ++used; }});
    EXPECT_TRUE(shows("当前网络情况，不适合用加速卡"));
    EXPECT_EQ(sandbox.count("net_downRate.json"), 0);
    tap("取消");
    EXPECT_EQ(sandbox.count("can_use_goods.json"), 0);

    UQScoreTool::requestDownRate(card, CardPayment::Money, {&owner, [&used] { ++used; }});
    tap("继续使用");
    EXPECT_TRUE(shows("加速卡已生效"));
    EXPECT_EQ(useReports(), 1);
    EXPECT_EQ(sandbox.last("can_use_goods.json")["type"], "money");
    EXPECT_EQ(used, 1);
}

TEST_F(ScoreTool, InAHospitalOnlyASlowNetworkWarns)
{
    logIn();
    ZVCommonTool::setAPModel(QJsonObject{{"ap_sn", Serial}});
    UQScoreTool::requestDownRate(giveCard(), CardPayment::Score);
    EXPECT_TRUE(shows("加速卡已生效"));
    EXPECT_FALSE(showsNow("当前网络情况，不适合用加速卡"));
    EXPECT_EQ(sandbox.last("can_use_goods.json")["type"], "score");

    sandbox.call("sandbox/wifi", {{"slow", "1"}});
    UQScoreTool::requestDownRate(giveCard(), CardPayment::Score);
    EXPECT_TRUE(shows("当前网络情况，不适合用加速卡"));
    EXPECT_EQ(useReports(), 1);
}

TEST_F(ScoreTool, ARefusedUseSaysWhyAndCountsNothing)
{
    logIn();
    ZVCommonTool::setAPModel(QJsonObject{{"ap_sn", Serial}});
    int used = 0;
    UQScoreTool::requestDownRate("no-such-card", CardPayment::Money, {&owner, [&used] { ++used; }});
    EXPECT_TRUE(shows("没有找到这张卡"));
    EXPECT_EQ(useReports(), 0);
    EXPECT_EQ(used, 0);
}

TEST_F(ScoreTool, AUseRedirectedAfterItWasReportedIsUnconfirmedAndLeadsToTheCards)
{
    logIn();
    ZVCommonTool::setAPModel(QJsonObject{{"ap_sn", Serial}});
    redirectAfterWork("getNetCallBack.json");
    int used = 0;
    UQScoreTool::requestDownRate(giveCard(), CardPayment::Score, {&owner, [&used] { ++used; }});
    EXPECT_TRUE(shows("使用未能确认"));
    EXPECT_FALSE(showsNow("出了点小差错，一会再试试吧(404)!"));
    shot("card-use-unconfirmed");
    EXPECT_EQ(useReports(), 1);
    // The list that offered the card reads it again.
    EXPECT_EQ(used, 1);

    sandbox.restore();
    tap("查看我的卡券");
    EXPECT_TRUE(opened<routes::MembershipCards>());
}

TEST_F(ScoreTool, TheCardListIsReturnedToOrOpenedForAUser)
{
    logIn();
    UQScoreTool::jumpScoreRecord();
    settle();
    EXPECT_TRUE(opened<routes::MembershipCards>());
    push(new Page);
    UQScoreTool::jumpScoreRecord();
    settle();
    EXPECT_TRUE(opened<routes::MembershipCards>());
    EXPECT_EQ(depth(), 1);
}

} // namespace
