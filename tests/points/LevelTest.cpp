#include "Common/session/ZVUser_Info.h"
#include "platform/clients/Analytics.h"
#include "platform/scroll/ListView.h"
#include "points/level/UQHealthLevelRightsVC.h"
#include "routes/AccountRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Rights = "getLevelRight";
const QString MedalDetail = "honorInfoById.json";
const QString MutualHelp = "huzhu_top.json";

using Level = PageTest;

QJsonObject entry(int level, int userLevel, const QString& reward)
{
    return {{"level", level}, {"userLevel", userLevel}, {"conditions", "经验值达到100"}, {"reward", reward}};
}

TEST_F(Level, RightsMarkTheLastLevelThatTheUserHasReached)
{
    logIn();
    open(routes::LevelRights{});
    EXPECT_TRUE(shows("权益奖励：任务积分1.1倍"));
    EXPECT_TRUE(showsNow("晋级条件：注册即可获得"));
    shot("level-rights");

    const auto reload = [this](const QJsonArray& entries) {
        sandbox.answer(Rights, sandbox::ok(entries));
        back();
        open(routes::LevelRights{});
        return dynamic_cast<UQHealthLevelRightsVC*>(routes::mainNav()->topPage());
    };
    auto* page = reload({entry(1, 2, "a"), entry(2, 2, "b"), entry(3, 2, "c")});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->myLevel, 2);

    // The first row is taller by the room above its dot; a missing reward still has its row.
    ListView* list = nullptr;
    for (QWidget* view : page->findChildren<QWidget*>())
        if (!list)
            list = dynamic_cast<ListView*>(view);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->frameOfRow({.row = 0}).height() - list->frameOfRow({.row = 1}).height(), 16);
    page = reload({QJsonObject{{"level", 1}}});
    EXPECT_TRUE(shows("权益奖励："));
    EXPECT_EQ(page->myLevel, 0);
}

TEST_F(Level, AFailedListSaysWhyAndKeepsItsRows)
{
    logIn();
    open(routes::LevelRights{});
    EXPECT_TRUE(shows("Lv.7"));
    for (const auto& [reply, message] :
         {std::pair{QByteArray(R"({"code": 0, "result": []})"), QString()},
          std::pair{QByteArray(R"({"code": "1", "errorMsg": "等级服务维护中"})"), QString("等级服务维护中")},
          std::pair{QByteArray("[]"), QString("服务器错误")}}) {
        sandbox.answerRaw(Rights, reply);
        back();
        open(routes::LevelRights{});
        if (!message.isEmpty())
            EXPECT_TRUE(shows(message)) << reply.toStdString();
        EXPECT_FALSE(showsNow("Lv.7"));
    }
}

TEST_F(Level, AMedalSaysWhetherItIsOwned)
{
    logIn();
    open(routes::Medal{.medalId = "1"});
    EXPECT_TRUE(shows("初来乍到"));
    EXPECT_TRUE(showsNow("注册成为Quorin健康用户"));
    EXPECT_TRUE(showsNow("已拥有"));
    EXPECT_EQ(Analytics::eventCount("PrivilegeCenter_MyMedal_click"), 1);
    shot("medal");
    back();

    open(routes::Medal{.medalId = "3"});
    EXPECT_TRUE(shows("未获得"));
    EXPECT_EQ(sandbox.last(MedalDetail)["id"], "3");
    EXPECT_EQ(Analytics::eventCount("PrivilegeCenter_Medal_click"), 1);
}

TEST_F(Level, AMedalRefusedFor401LogsOutAndSaysNothing)
{
    logIn();
    sandbox.fail(MedalDetail, 401);
    open(routes::Medal{.medalId = "1"});
    settle();
    EXPECT_FALSE(ZVUser_Info::getUserInfo().my_isLogin);
    EXPECT_FALSE(showsNow("未获得"));
    EXPECT_FALSE(showsNow("已拥有"));
}

TEST_F(Level, TheSystemPageAndTheHeroes)
{
    open(routes::LevelSystem{});
    EXPECT_TRUE(shows("快速升级"));
    shot("level-system");
    tap("快速升级");
    EXPECT_TRUE(opened<routes::LevelSystem>());

    open(routes::Heroes{});
    EXPECT_TRUE(shows("晨跑的老王"));
    EXPECT_TRUE(showsNow("健康值 9860"));
    shot("heroes");
}

using EarnPoints = PageTest;

TEST_F(EarnPoints, MutualHelpIsOfferedOnlyWhenTheServerSaysSo)
{
    sandbox.addAccount();
    open(routes::EarnPoints{});
    EXPECT_TRUE(shows("做任务赚积分"));
    EXPECT_FALSE(showsNow("互助赚积分"));
    tap("做任务赚积分");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    EXPECT_EQ(Analytics::eventCount("wdjkdrkdj"), 1);

    // Logging in asks again, and the tap that asked for the login is not repeated.
    logInBySms();
    advance(3s);
    EXPECT_TRUE(opened<routes::EarnPoints>());
    EXPECT_TRUE(shows("互助赚积分"));
    shot("earn-points");
    tap("互助赚积分");
    EXPECT_TRUE(opened<routes::Web>());
    back();
    tap("做任务赚积分");
    EXPECT_TRUE(opened<routes::HealthTasks>());
}

TEST_F(EarnPoints, ItsOwn401DoesNotMakeItAskWithoutEnd)
{
    logIn();
    sandbox.fail(MutualHelp, 401);
    open(routes::EarnPoints{});
    settle();
    EXPECT_FALSE(ZVUser_Info::getUserInfo().my_isLogin);
    advance(10s);
    EXPECT_EQ(sandbox.count(MutualHelp), 1);
    EXPECT_TRUE(showsNow("做任务赚积分"));
}

} // namespace
