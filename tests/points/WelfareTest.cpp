#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Tabs.h"
#include "platform/clients/Analytics.h"
#include "points/welfare/UQWelfareView.h"
#include "routes/AccountRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/WalletRoutes.h"
#include "routes/WebRoutes.h"
#include "share/UQShareView.h"
#include "support/app/AppTest.h"

namespace {

const QString Wallet = "myWelfareWallet.json";
const QString Claim = "submit_task_action.json";

using Welfare = PageTest;
using WelfareTab = AppTest;

TEST_F(WelfareTab, ARewardIsClaimedOnceAndReachesTheWallet)
{
    logIn();
    tap("福利社");
    for (const char* text : {"500", "8.80", "健康商城", "天天运动"})
        EXPECT_TRUE(shows(text));
    EXPECT_EQ(sandbox.count(Wallet), 1);
    shot("welfare");

    tap("新人健康金");
    EXPECT_TRUE(shows("领取成功"));
    EXPECT_TRUE(shows("已邀请"));
    advance(3s);
    tap("新人健康金");
    EXPECT_EQ(sandbox.count(Claim), 1);

    tap("首页");
    tap("福利社");
    EXPECT_TRUE(shows("10.80"));
    // It is listed first among the balance's flows, above the sample's own 2.00.
    open(routes::Wallet{});
    EXPECT_TRUE(shows("10.80元"));
    EXPECT_EQ(texts().count("新人健康金"), 1);
    EXPECT_EQ(texts().count("+2.00"), 1);
    scrollTo("邀请好友奖励");
    EXPECT_TRUE(showsNow("+2.00"));
    back();

    tap("每日任务");
    EXPECT_TRUE(shows("+5积分+2经验"));
    scrollTo("在健康圈发帖");
    shot("welfare-daily");
    tap("阅读健康资讯");
    EXPECT_EQ(shell::tabs().currentTab(), Tab::News);
}

TEST_F(Welfare, NothingOfTheFormerUserShowsNotEvenALateReply)
{
    logIn();
    open(routes::WelfareTab{});
    tap("新人健康金");
    push(new Page);
    sandbox.stall(Wallet);
    back();
    EXPECT_TRUE(shows("已邀请"));

    sandbox.stall("timed_task_list.json");
    logOut();
    release(Wallet);
    EXPECT_TRUE(showsNow("--"));
    for (const char* text : {"500", "8.80", "10.80", "已邀请"})
        EXPECT_FALSE(showsNow(text));

    release();
    logIn("13900139000");
    EXPECT_TRUE(shows("0.00"));
    EXPECT_FALSE(showsNow("已邀请"));
}

TEST_F(Welfare, OnlyACodeOfZeroIsAClaim)
{
    logIn();
    open(routes::WelfareTab{});
    for (const QJsonObject& reply :
         {QJsonObject{}, QJsonObject{{"code", "error"}}, QJsonObject{{"code", 1}}}) {
        sandbox.answer(Claim, reply);
        tap("新人健康金");
        EXPECT_FALSE(showsNow("领取成功"));
    }
    EXPECT_EQ(sandbox.count(Claim), 3);
}

TEST_F(Welfare, ARefusedWalletSaysNothingButAFailedOneSaysWhy)
{
    logIn();
    sandbox.answer(Wallet, sandbox::refuse("钱包维护中"));
    open(routes::WelfareTab{});
    EXPECT_FALSE(shows("钱包维护中"));
    EXPECT_TRUE(showsNow("--"));

    sandbox.fail(Wallet, 503);
    push(new Page);
    back();
    EXPECT_TRUE(shows("出了点小差错，一会再试试吧(503)!"));
}

TEST_F(Welfare, UnderABrokenReplyTheTaskListOffersARetry)
{
    logIn();
    for (const QByteArray& body : {QByteArray("<html>"), QByteArray("[]"), QByteArray(R"({"code": null})")}) {
        SCOPED_TRACE(body.toStdString());
        sandbox.answerRaw("health_task.json", body);
        sandbox.answerRaw("timed_task_list.json", body);
        open(routes::WelfareTab{});
        scrollTo("刷新重试");
        shot("welfare-tasks-failed");
        for (const char* tab : {"新手任务", "每日任务"}) {
            tap(tab);
            EXPECT_TRUE(shows("刷新重试")) << tab;
        }
    }
    sandbox.restore();
    tap("每日任务");
    tap("刷新重试");
    EXPECT_FALSE(showsNow("刷新重试"));
}

TEST_F(Welfare, EachEntryLeadsToItsPage)
{
    const std::tuple<QString, std::type_index, Built> entries[] = {
        {"横幅1", typeid(routes::Web), Built::Yes},
        {"我的积分", typeid(routes::PointsRecords), Built::Yes},
        {"我的钱包", typeid(routes::Wallet), Built::Yes},
        {"积分商城", typeid(routes::Shop), Built::Yes},
        {"天天早起", typeid(routes::EarlyBird), Built::Yes},
        {"积分乐园", typeid(routes::PointsMallWeb), Built::Yes},
        {"健康商城", typeid(routes::WebShop), Built::Yes},
        {"天天运动", typeid(routes::Pedometer), Built::Yes},
        {"全家一起学健康", typeid(routes::Web), Built::Yes},
    };
    const QString userId = logIn();
    open(routes::WelfareTab{});
    for (const auto& [text, page, built] : entries) {
        if (!canTap(text))
            scrollTo(text);
        tap(text);
        EXPECT_TRUE(opened(page, built)) << text.toStdString();
        back();
    }

    tap("好友同享红包");
    const auto* panel = dynamic_cast<UQShareView*>(window().overlays()->children().last());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->URL.endsWith("inviter=" + userId));
}

TEST_F(Welfare, AFinishedTaskIsInertAndAVisitorMustLogIn)
{
    open(routes::WelfareTab{});
    tap("新手任务");
    tap("上传头像");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    logIn();
    back();
    tap("注册账号");
    EXPECT_TRUE(shows("已完成"));
    EXPECT_EQ(Analytics::eventCount("Welfare_TaskTab_click"), 0);
}

TEST_F(Welfare, ThePedometersDotLeavesWithItsRow)
{
    ZVUser_Info::getUserInfo().setPedometerRedIsVisble(true);
    open(routes::WelfareTab{});
    const auto dots = [this] {
        return std::ranges::count_if(window().findChildren<QWidget*>(), [](const QWidget* view) {
            return view->isVisible() && view->accessibleName() == "有奖励可领取";
        });
    };
    EXPECT_EQ(dots(), 1);
    tap("新手任务");
    EXPECT_EQ(dots(), 0);
}

TEST_F(Welfare, RefusedBannersAreToldAndAnEmptyGridTakesNoRoom)
{
    sandbox.answer("welfare_banner.json", sandbox::refuse("活动正在准备中"));
    sandbox.answer("duibaBanner.json", sandbox::ok(QJsonArray()));
    open(routes::WelfareTab{});
    EXPECT_TRUE(shows("活动正在准备中"));
    advance(3s);
    EXPECT_LT(rectOf("限时任务").top() - rectOf("我的积分").bottom(), 60);
    tap(187, 150);
    EXPECT_EQ(depth(), 1);
}

TEST_F(Welfare, ThePopUpListsItsLinesUntilClosed)
{
    const QString medal = sandbox.address() + "/pictures/icon/military_tech";
    auto* popUp = new UQWelfareView(
        "我的福利", {{"1.2倍积分", "经验值 100", medal, true}, {"1.5倍积分", "经验值 500", medal, false}});
    popUp->present();
    settle();
    EXPECT_EQ(popUp->card()->size(), QSize(240, 192));
    shot("welfare-pop-up");
    tap("关闭");
    EXPECT_FALSE(showsNow("我的福利"));
}

} // namespace
