#include "Common/Notifications.h"
#include "Common/cache/LocalData.h"
#include "Common/shell/MyCenter.h"
#include "Common/shell/Reminders.h"
#include "HomeTest.h"
#include "home/department/UQSelectDepartmentWindow.h"
#include "home/guide/UQHomeGuideView.h"
#include "home/modules/UQFunctionCollectionViewCell.h"
#include "home/page/VisitedHospitalStrip.h"
#include "models/PushMessage.h"
#include "platform/core/UserDefaults.h"
#include "routes/AccountRoutes.h"
#include "routes/InfoRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/WebRoutes.h"

namespace {

using HomePage = HomeTest;

TEST_F(HomePage, FillsAndKeepsItsSectionsWhenTheServerIsDown)
{
    for (const char* text :
         {"已连接杭州湖滨医院WiFi", "心血管内科", "预约挂号", "更多功能", "陪妈妈住院", "做胃镜前"})
        EXPECT_TRUE(shows(text));
    EXPECT_TRUE(homeView().hasBigActivity());
    shot("home");
    ASSERT_TRUE(canTap("悬浮活动") && canTap("更多健康资讯"));
    EXPECT_LT(rectOf("悬浮活动").bottom(), rectOf("更多健康资讯").center().y());

    scrollTo("饭前、饭后");
    ASSERT_TRUE(shows("安禾智能药盒"));
    scrollTo("每天快走");
    EXPECT_LT(rectOf("总是半夜醒来").top(), rectOf("安禾智能药盒").top());
    EXPECT_LT(rectOf("安禾智能药盒").top(), rectOf("饭前、饭后").top());
    shot("home-news");
    blank<routes::Web>();
    tap("饭前、饭后");
    EXPECT_TRUE(opened<routes::Web>());

    sandbox.fail(sandbox.everyPath);
    restart();
    for (const char* text : {"预约挂号", "做胃镜前", "血压忽高忽低"})
        EXPECT_TRUE(shows(text));
    EXPECT_FALSE(showsNow("陪妈妈住院"));
    shot("home-cached");
    tap("横幅1");
    EXPECT_EQ(depth(), 0);
}

TEST_F(HomePage, RowsComeAndGoWithTheirLists)
{
    scrollTo("安禾智能药盒");
    sandbox.answer("talk_list_home.json", sandbox::ok(QJsonArray()));
    sandbox.answer("my_health_list_v2.json", sandbox::ok(QJsonArray{QJsonObject{{"title", "仅此一篇"}}}));
    refresh();
    table().scrollToBottom(false);
    EXPECT_TRUE(showsNow("仅此一篇"));
    EXPECT_FALSE(showsNow("安禾智能药盒"));
    EXPECT_FALSE(showsNow("问答"));

    sandbox.restore();
    homeView().content.requestQAList();
    EXPECT_TRUE(shows("做胃镜前"));

    shell::home().jumpAppRequestData();
    settle();
    table().scrollToBottom(false);
    EXPECT_TRUE(showsNow("仅此一篇"));
}

TEST_F(HomePage, ThePillChangesTheDepartmentAndTheGridFollows)
{
    EXPECT_FALSE(showsNow("预约陪诊"));
    tap("心血管内科");
    tap("外科");
    tap("骨科");
    EXPECT_EQ(depth(), 0);
    EXPECT_TRUE(shows("骨科"));
    EXPECT_TRUE(shows("预约陪诊"));
}

TEST_F(HomePage, EveryModuleReachesARealPage)
{
    logIn();
    QStringList all;
    for (const QJsonValue group : sandbox.call("V2.0/module/getAllModule.json", {})["result"].toArray()) {
        for (const QJsonValue module : group["data"].toArray())
            all.append(module["name"].toString());
    }
    ASSERT_GT(all.size(), 10);

    const auto visit = [this](const QString& name) {
        SCOPED_TRACE(name.toStdString());
        const int from = depth();
        scrollTo(name);
        tap(name);
        advance(1s);
        ASSERT_EQ(depth(), from + 1);
        EXPECT_THAT(routes::registered(), testing::Contains(routes::mainNav()->topPage()->route));
        EXPECT_FALSE(showsNow("努力加载中"));
        shot("module-" + name);
        back();
    };
    for (const char* name :
         {"预约挂号", "就医指南", "科室医生", "检查项目", "用药助手", "加速上网", "健康服务"})
        visit(name);
    tap("更多功能");
    for (const QString& name : all)
        visit(name);
}

TEST_F(HomePage, TheSignInModuleIsMarkedUntilTheUserHasSignedIn)
{
    const QJsonArray modules{QJsonObject{{"id", 8}, {"name", "预约挂号"}},
                             QJsonObject{{"id", 23}, {"name", "签到有礼"}}};
    sandbox.answer("findModuleByDept.json", sandbox::ok(modules));
    refresh();

    const auto redDots = [this] {
        return std::ranges::count_if(visibleViews<UQFunctionCollectionViewCell>(window()),
                                     &UQFunctionCollectionViewCell::showsRedPoint);
    };
    EXPECT_EQ(redDots(), 1);
    logIn();
    settle();
    EXPECT_EQ(redDots(), 1);
    sandbox.answer("todaySign.json", sandbox::ok(QJsonObject{{"isSign", true}}));
    Notifications::UserSignedChange.post();
    settle();
    EXPECT_EQ(redDots(), 0);
    logOut();
    settle();
    EXPECT_EQ(redDots(), 1);
}

TEST_F(HomePage, PlanTasksAreTickedOffAndLeaveWithTheirUser)
{
    EXPECT_FALSE(showsNow("今日住院计划"));
    logIn();
    ASSERT_TRUE(shows("(未完成4)"));
    shot("home-plan");
    scrollTo("陪妈妈住院");
    for (const char* task : {"慢走十分钟", "测量血压", "腹式呼吸", "午餐"})
        tap(task);
    EXPECT_TRUE(shows("今日计划已全部完成"));

    sandbox.stall("getTodayHealthPlanTask.json");
    const int asked = sandbox.count("getTodayHealthPlanTask.json");
    refresh();
    EXPECT_EQ(sandbox.count("getTodayHealthPlanTask.json"), asked + 1);
    logOut();
    sandbox.release();
    settle();
    EXPECT_FALSE(showsNow("今日住院计划"));
}

TEST_F(HomePage, AUserWithoutAPlanHasNoPlanCard)
{
    logIn("13912345678");
    settle();
    EXPECT_EQ(sandbox.count("getTodayHealthPlanTask.json"), 1);
    EXPECT_FALSE(showsNow("今日住院计划"));
    EXPECT_FALSE(showsNow("今日计划已全部完成"));
    shot("home-new-user");
}

TEST_F(HomePage, TheBarLeadsToMyCenterAndToSearchAndTheBadgeFollowsTheUser)
{
    blank<routes::MyCenter>();
    tap("个人中心");
    EXPECT_TRUE(opened<routes::MyCenter>());
    back();
    EXPECT_EQ(window().statusBarStyle(), StatusBarStyle::Light);

    blank<routes::HealthSearch>();
    tap("搜索");
    EXPECT_FALSE(canTap("预约挂号"));
    back();
    EXPECT_TRUE(canTap("预约挂号"));

    sandbox.answer("messageCount.json", sandbox::ok(57));
    logIn();
    EXPECT_TRUE(shows("57"));
}

TEST_F(HomePage, ThePopUpWaitsForTheFirstChoiceOfADepartment)
{
    showsPopUpAd = true;
    UserDefaults::remove(UQSelectDepartmentWindow::DidDisplayKey);
    PublicConfig::updateDataServicesToLocalData(QJsonArray(), CacheKey::OpenScreenAds);
    restartAsLeft();
    ASSERT_TRUE(shows("小儿内科"));
    EXPECT_FALSE(canTap("关闭广告"));

    tap("其它科室");
    advance(1s);
    tap("外科");
    tap("骨科");
    tap("关闭广告");
    EXPECT_TRUE(shows("预约陪诊"));
    shell::home().showCachePop();
    settle();
    EXPECT_TRUE(canTap("骨科"));
}

TEST_F(HomePage, TheGuidePointsAtFourControlsOnce)
{
    const QList<QRect> targets{rectOf("个人中心"), rectOf("更多功能"), rectOf("消息"), rectOf("福利社")};
    homeView().showGuide();
    for (const QRect& target : targets) {
        settle();
        const auto guides = visibleViews<UQHomeGuideView>(window());
        ASSERT_EQ(guides.size(), 1);
        EXPECT_NEAR(guides.first()->roundFrame().center().x(), target.center().x(), 5);
        EXPECT_TRUE(guides.first()->roundFrame().contains(target.center()));
        shot(QString("home-guide-%1").arg(target.x()));
        tap(target.center().x(), target.center().y());
    }
    EXPECT_EQ(depth(), 0);

    restart();
    homeView().showGuide();
    settle();
    EXPECT_TRUE(visibleViews<UQHomeGuideView>(window()).isEmpty());
}

TEST_F(HomePage, AVisitedHospitalOpensItsPageUntilItIsClosed)
{
    blank<routes::Web>();
    table().hospitalStrip->showHospital("西溪医院", sandbox.address() + "/pages/hospital");
    shot("home-strip");
    tap("西溪医院");
    EXPECT_TRUE(opened<routes::Web>());
    back();
    tap("关闭");
    EXPECT_FALSE(showsNow("您最近到过"));
}

struct Managers : shell::Provides<shell::MyCenter>, shell::Provides<shell::Reminders> {
    LoginType login_type() const override { return login; }
    void handleLocalNotificationWithUserInfo(const QJsonObject& info) override
    {
        opened << info["id"].toString();
    }

    LoginType login = LoginType::LoggingIn;
    QStringList opened;
};

TEST_F(HomePage, PayloadsWaitForTheAutomaticLoginAndOpenOnce)
{
    // The answers to the user's questions are his own; the system's notices are anyone's.
    using enum LoginType;
    const struct {
        LoginType atFirst, result;
        QStringList atOnce, inTheEnd;
        bool leadsToLogin;
    } cases[] = {
        {LoggedIn, LoggedIn, {"local", "notices", "answers"}, {"local", "notices", "answers"}, false},
        {LoggingIn, LoggedIn, {"notices"}, {"notices", "answers", "local"}, false},
        {LoggedOut, LoggedIn, {"local", "notices"}, {"local", "notices"}, true},
        {AutomaticLoginFailed, LoggedIn, {"local", "notices"}, {"local", "notices"}, true},
        {LoggingIn, AutomaticLoginFailed, {"notices"}, {"notices"}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.atFirst));
        Managers managers;
        routes::add<routes::Notices>([&](const routes::Notices&) {
            managers.opened << "notices";
            return new Page;
        });
        routes::add<routes::AnswersToMe>([&](const routes::AnswersToMe&) {
            managers.opened << "answers";
            return new Page;
        });
        const auto enter = [&](LoginType login) {
            managers.login = login;
            if (login == LoggedIn)
                logIn();
            else
                logOut();
        };
        enter(each.atFirst);
        Notifications::LocalPushVC.post({{"id", "local"}});
        Notifications::PushHealthVC.post({.type = PushType::SystemNotice});
        Notifications::PushHealthVC.post({.type = PushType::Answer});
        advance(500ms);
        settle();
        EXPECT_EQ(managers.opened, each.atOnce);

        enter(each.result);
        Notifications::AutoLoaingResult.post();
        Notifications::AutoLoaingResult.post();
        advance(500ms);
        settle();
        EXPECT_EQ(managers.opened, each.inTheEnd);
        EXPECT_EQ(bool(opened<routes::PromptLogin>()), each.leadsToLogin);
        routes::mainNav()->popToRoot(false);
        settle();
    }
}

} // namespace
