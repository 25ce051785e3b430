#include "Common/shell/Reminders.h"
#include "plans/share/UQRecoveredPlanShareVC.h"
#include "plans/views/UQRPDetailViewFlowLayout.h"
#include "platform/device/Barcode.h"
#include "platform/device/LocalNotifications.h"
#include "routes/PlansRoutes.h"
#include "sandbox/server/Request.h"
#include "support/app/AppTest.h"
#include "ui/page/ZVSuperViewController.h"

namespace {

constexpr int PagerY = 150; ///< across the day cards

/// The title of the page on top.
QString title()
{
    return static_cast<ZVSuperViewController*>(routes::mainNav()->topPage())->currentTitle();
}

int planReminders()
{
    return int(std::ranges::count_if(LocalNotifications::scheduled(), [](const LocalNotification& each) {
        return each.userInfo["type"].toString() == ReminderType::RecoveredPlan;
    }));
}

class PlanJourney : public AppTest {
protected:
    /// Turns the day wheel of the open date sheet back by some days.
    void turnDayBack(int days) { drag({310, 560}, {310, 560 + days * 36 + 10}); }
};

TEST_F(PlanJourney, APlanIsFoundStartedThroughTheLoginAndFollowedDayByDay)
{
    tap("更多功能");
    tap("住院计划");
    EXPECT_TRUE(shows("按科室找计划:"));
    EXPECT_TRUE(shows("术后康复计划"));
    shot("plans-home");
    tap("腹腔镜胆囊切除术后计划");
    EXPECT_TRUE(shows("开启我的住院计划"));
    EXPECT_TRUE(showsNow("2026/03/16"));
    tap("入院日期");
    turnDayBack(2);
    tap("确定");
    EXPECT_TRUE(shows("2026/03/14"));
    shot("plan-start");

    // Through the login the picked day stays; this user runs another plan, which the new one replaces.
    tap("开启我的住院计划");
    advance(1s);
    type("请输入手机号", "13800138000");
    tap("发送验证码");
    type("请输入短信验证码", sandbox.lastSmsCode());
    tap("一键登录");
    advance(3s);
    if (showsNow("进入Quorin健康"))
        tap("进入Quorin健康");
    EXPECT_TRUE(shows("2026/03/14"));
    EXPECT_EQ(sandbox.count("saveUserHealthPlan.json"), 0);
    tap("开启我的住院计划");
    EXPECT_TRUE(shows("新的计划将会替换您原有的计划内容，确认要执行新的计划吗？"));
    tap("开启计划");
    EXPECT_EQ(sandbox.last("saveUserHealthPlan.json")["starttime"], "20260314");
    EXPECT_EQ(planReminders(), 1);

    ASSERT_TRUE(routes::isOnTop<routes::RunningPlan>());
    EXPECT_TRUE(shows("历史未完成 （8）"));
    EXPECT_EQ(title(), "今天");
    EXPECT_TRUE(showsNow("今日完成度（0/4）"));
    shot("plan-detail");

    // A task of the first day is finished from the history; today's same task stays to do.
    tap("历史未完成");
    EXPECT_TRUE(shows("入院第"));
    shot("plan-history-unfolded");
    tap("去完成");
    EXPECT_TRUE(shows("历史未完成 （7）"));
    EXPECT_EQ(sandbox.last("markFinish.json")["dayorder"], "1");
    EXPECT_TRUE(showsNow("今日完成度（0/4）"));
    tap("历史未完成");
    tap("去完成");
    EXPECT_TRUE(shows("今日完成度（1/4）"));
    EXPECT_EQ(sandbox.last("markFinish.json")["dayorder"], "3");
    EXPECT_TRUE(showsNow("历史未完成 （7）"));

    // Tomorrow can be read, not done.
    drag({330, PagerY}, {30, PagerY});
    EXPECT_TRUE(shows("2026/03/17"));
    EXPECT_FALSE(showsNow("历史未完成"));
    shot("plan-tomorrow");
    EXPECT_FALSE(canTap("去完成"));
    tap("回到今天");
    EXPECT_TRUE(waitUntil([] { return title() == "今天"; }));
    // A fling moves on by one day, not several.
    fling({300, PagerY}, {100, PagerY});
    EXPECT_TRUE(shows("2026/03/17"));
    tap("回到今天");
    EXPECT_TRUE(waitUntil([] { return title() == "今天"; }));

    tap("查看注意事项");
    EXPECT_TRUE(shows("计划详情"));
    EXPECT_EQ(sandbox.last("getTaskDetail.json")["taskid"], "9001");
    back();

    tap("评论下吧");
    EXPECT_TRUE(shows("暂无评论"));
    type("评论", "第三天了，伤口不怎么疼了");
    key("Return");
    EXPECT_TRUE(shows("评论成功"));
    EXPECT_TRUE(shows("第三天了，伤口不怎么疼了"));
    shot("plan-comments");
    back();
    EXPECT_TRUE(shows("1  |"));
    // The count opens the button; its glyph follows.
    EXPECT_LT(rectOf("1  |").left() - rectOf("评论下吧").left(), 15);
    shot("plan-comment-count");

    tap("分享给病友");
    EXPECT_TRUE(shows("邀请病友扫描上方二维码获取住院计划"));
    shot("plan-share");
    EXPECT_EQ(Barcode::read(window().grab().toImage(), Barcode::Kinds::Qr),
              UQRecoveredPlanShareVC::shareAddress());
    back();

    tap("设置");
    shot("plan-settings");
    tap("重设时间");
    tap("确定");
    EXPECT_TRUE(shows("确定要重新设置时间吗？"));
    tap("确定");
    EXPECT_TRUE(shows("今日完成度（0/4）"));
    EXPECT_EQ(sandbox.last("resetUserPlanTime.json")["newdate"], "20260316");
    EXPECT_TRUE(showsNow("历史未完成 （0）"));

    tap("设置");
    tap("结束计划");
    tap("结束当前计划");
    EXPECT_FALSE(routes::isOnTop<routes::RunningPlan>());
    EXPECT_EQ(planReminders(), 0);
    EXPECT_TRUE(shows("开启我的住院计划"));
    back();
    tap("历史计划");
    EXPECT_TRUE(shows("腹腔镜胆囊切除术后计划"));
    EXPECT_TRUE(showsNow("术后康复计划"));
}

TEST_F(PlanJourney, APlanFoundBySearchReplacesTheRunningOneAndOneDetailPageStays)
{
    logIn();
    open(routes::RunningPlan{});
    EXPECT_TRUE(shows("术后康复计划"));
    tap("设置");
    tap("切换计划");
    tap("搜索计划关键词,如肺炎");
    type("肺炎");
    key("Return");
    tap("社区获得性肺炎住院计划");
    EXPECT_EQ(sandbox.last("updateSearchCount.json")["planid"], "306");
    tap("开启我的住院计划");
    tap("开启计划");
    ASSERT_TRUE(routes::isOnTop<routes::RunningPlan>());
    EXPECT_TRUE(shows("社区获得性肺炎住院计划"));
    const auto pages = routes::mainNav()->pages();
    EXPECT_EQ(
        std::ranges::count_if(pages, [](Page* page) { return page->route == typeid(routes::RunningPlan); }),
        1);
}

using PlanDetail = PageTest;

TEST_F(PlanDetail, ANewDayIsLoadedAtMidnightAndADayOutsideThePlanFillsNoCard)
{
    logIn();
    open(routes::RunningPlan{});
    EXPECT_TRUE(shows("历史未完成 （1）"));
    const int asked = sandbox.count("getUserHealthPlanTask.json");

    advance(15h);
    settle();
    EXPECT_GT(sandbox.count("getUserHealthPlanTask.json"), asked);
    EXPECT_EQ(title(), "今天");
    EXPECT_TRUE(shows("历史未完成 （5）"));
    tap("历史未完成");
    tap("去完成");
    EXPECT_TRUE(shows("历史未完成 （4）"));

    // Past its last day the plan shows that day, asked for by its own number.
    routes::mainNav()->popToRoot(false);
    sandbox.answerWith("getUserHealthPlanTask.json", [](sandbox::Request& r) {
        const int day = r.number("daydiff", 9);
        const QString task = day == 9 ? "第九天的任务" : "最后一天的任务";
        return sandbox::ok(QJsonObject{{"planid", 301},
                                       {"uplanid", 8801},
                                       {"planname", "术后康复计划"},
                                       {"date", QDate(2026, 3, 17).addDays(day - 9).toString("yyyyMMdd")},
                                       {"daydiff", day},
                                       {"totalDays", 7},
                                       {"curTask", QJsonArray{QJsonObject{{"id", 1}, {"content", task}}}}});
    });
    open(routes::RunningPlan{});
    advance(1s);
    EXPECT_EQ(sandbox.last("getUserHealthPlanTask.json")["daydiff"], "7");
    EXPECT_FALSE(showsNow("第九天的任务"));
    EXPECT_TRUE(shows("最后一天的任务"));
}

using PlanComments = PageTest;

TEST_F(PlanComments, PagesGoByTheLastIdAndAnAcceptedCommentWithoutARecordReloads)
{
    logIn();
    open(routes::PlanComments{301});
    EXPECT_TRUE(shows("每天按计划走一走"));
    scrollTo("字再大一点就更好了");
    EXPECT_EQ(sandbox.last("getPlanCommentList.json")["id"], "5003");
    EXPECT_TRUE(shows("字再大一点就更好了"));

    const int asked = sandbox.count("getPlanCommentList.json");
    sandbox.answer("addPlanComment.json", sandbox::ok(QJsonValue()));
    type("评论", "很有用");
    key("Return");
    EXPECT_TRUE(shows("评论成功"));
    EXPECT_EQ(sandbox.count("getPlanCommentList.json"), asked + 1);
    EXPECT_FALSE(sandbox.last("getPlanCommentList.json").has("id"));
}

TEST(PlanPagerLayout, CardsShrinkAwayFromTheCentreAndScrollsRestOnTheNearest)
{
    EXPECT_EQ(UQRPDetailViewFlowLayout::sideInset(375, 315), 30);
    EXPECT_DOUBLE_EQ(UQRPDetailViewFlowLayout::scaleAt(0, 315), 1);
    EXPECT_DOUBLE_EQ(UQRPDetailViewFlowLayout::scaleAt(315, 315), 1 - 30.0 / 315);
    EXPECT_DOUBLE_EQ(UQRPDetailViewFlowLayout::scaleAt(-900, 315), 1 - 30.0 / 315);
    const std::pair<qreal, qreal> rests[] = {{0, 0},     {150, 0},     {160, 315},
                                             {700, 630}, {5000, 1890}, {-80, 0}};
    for (const auto& [proposed, rest] : rests)
        EXPECT_DOUBLE_EQ(UQRPDetailViewFlowLayout::targetOffset(proposed, 375, 315, 7), rest) << proposed;
}

} // namespace

namespace {

using PlanTaskPage = PageTest;

TEST_F(PlanJourney, TheRunningPlansStartPageLeadsBackToIt)
{
    logIn();
    open(routes::PlanStart{.planID = "301"});
    EXPECT_TRUE(shows("计划正在执行中（点击查看）"));
    shot("plan-start-running");
    tap("计划正在执行中（点击查看）");
    EXPECT_TRUE(routes::isOnTop<routes::RunningPlan>());
    EXPECT_EQ(sandbox.count("saveUserHealthPlan.json"), 0);
}

using PlanPictures = PageTest;

TEST_F(PlanPictures, TabsRoundOnlyTheSideThatStandsFree)
{
    const auto corners = [](const QString& name, QSize size) {
        const QImage image = Picture(name).sized(size).toImage();
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // Top left, top right, bottom left, bottom right: whether each is filled to its very corner.
        return QList<bool>{qAlpha(image.pixel(0, 0)) > 200, qAlpha(image.pixel(right, 0)) > 200,
                           qAlpha(image.pixel(0, bottom)) > 200, qAlpha(image.pixel(right, bottom)) > 200};
    };
    EXPECT_EQ(corners("rp_back_today", {30, 50}), QList<bool>({false, true, false, true}));
    EXPECT_EQ(corners("rp_day_badge", {40, 45}), QList<bool>({true, true, false, false}));
}

TEST_F(PlanTaskPage, AnArticleTooLargeToShowSaysSo)
{
    // Percent-encoded, each of these characters takes nine bytes: well over the 2 MB that can be shown.
    const QString article = "<html><body><p>" + QString(300'000, QChar(0x5065)) + "</p></body></html>";
    sandbox.answer("getTaskDetail.json", sandbox::ok(article));
    open(routes::PlanTask{.taskID = "9001"});
    EXPECT_TRUE(shows("网页内容过多，无法显示"));
}

} // namespace
