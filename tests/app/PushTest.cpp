#include "Common/shell/Push.h"
#include "Common/Notifications.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Home.h"
#include "Common/shell/Tabs.h"
#include "platform/clients/PushClient.h"
#include "routes/AccountRoutes.h"
#include "routes/BookingRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/GuideRoutes.h"
#include "routes/LiveRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/VideoRoutes.h"
#include "routes/WalletRoutes.h"
#include "routes/WebRoutes.h"
#include "services/PushTable.h"
#include "services/StartUpRefreshes.h"
#include "support/app/AppTest.h"

#include <QJsonDocument>

using namespace sandbox;

namespace {

class Pushes : public AppTest {
protected:
    void arrive(const QJsonObject& payload) { send({{"event", "push"}, {"payload", payload}}); }
    void openMessage(const QJsonObject& payload)
    {
        send({{"event", "push"}, {"payload", payload}, {"opened", true}});
    }
    void leaveHome()
    {
        shell::tabs().select(Tab::News);
        push(new Page);
    }
    bool isHome() { return depth() == 0 && shell::tabs().currentTab() == Tab::Home; }
    QString page(const QString& name) { return sandbox.address() + "/pages/" + name; }
};

TEST_F(Pushes, AMessageWhileActiveShowsTheBannerWhoseTapOpensItsPage)
{
    leaveHome();
    arrive({{"type", "4"}, {"_id_", "m1"}, {"page", page("flu")}, {"webtitle", "流感防护"}});
    EXPECT_TRUE(shows("您有一个推送"));
    shot("push-banner");
    EXPECT_FALSE(isHome());

    tap("您有一个推送");
    EXPECT_TRUE(isHome());
    advance(1600ms);
    EXPECT_TRUE(opened<routes::Web>());
    EXPECT_EQ(sandbox.count("pages/flu"), 1);
    EXPECT_FALSE(showsNow("您有一个推送"));
    EXPECT_THAT(PushClient::simulatedAccount().openedMessages, testing::ElementsAre("m1"));
}

TEST_F(Pushes, BannersTakeTurnsAndAPlayingVideoSilencesThem)
{
    arrive({{"type", "6"}});
    arrive({{"type", "9"}, {"status", "0"}});
    EXPECT_TRUE(shows("Quorin健康叫你就诊"));
    shot("push-banner-long");
    EXPECT_FALSE(showsNow("您的挂号已停诊"));
    advance(6s);
    EXPECT_TRUE(showsNow("您的挂号已停诊"));
    advance(6s);
    EXPECT_FALSE(showsNow("您的挂号已停诊"));

    shell::push().setMovieIsPlaying(true);
    arrive({{"type", "7"}});
    openMessage({{"type", "24"}});
    EXPECT_FALSE(shows("您的报告单已出"));
    EXPECT_EQ(depth(), 0);
}

TEST_F(Pushes, ACustomMessageTakesItsTypeAndAddressFromItsExtrasAndItsTextsFromItself)
{
    const QJsonObject extras{{"type", "3"}, {"wap_url", page("notice")}, {"title", "附加"}};
    send({{"event", "push"},
          {"custom", true},
          {"payload", QJsonObject{{"title", "就诊通知"},
                                  {"content", "请查看详情"},
                                  {"wap_url", page("other")},
                                  {"extras", extras}}}});
    EXPECT_TRUE(shows("请查看详情"));
    EXPECT_TRUE(showsNow("就诊通知"));
    tap("确定");
    settle();
    EXPECT_EQ(sandbox.count("pages/notice"), 1);
    EXPECT_EQ(sandbox.count("pages/other"), 0);
}

TEST_F(Pushes, ALoginElsewhereGivesOneAlertAndLogsOut)
{
    logIn();
    openMessage({{"type", "2"}});
    send({{"event", "push"},
          {"custom", true},
          {"payload", QJsonObject{{"extras", QJsonObject{{"type", "2"}}}}}});
    EXPECT_TRUE(shows("下线通知"));
    EXPECT_FALSE(ZVUser_Info::hasLogin());

    tap("重新登录");
    EXPECT_FALSE(showsNow("下线通知"));
    EXPECT_TRUE(opened<routes::PromptLogin>());
    EXPECT_EQ(sandbox.count("user/logout.html"), 0);
}

TEST_F(Pushes, EachWebAlertOpensItsOwnPage)
{
    for (const QString name : {"first", "second"})
        openMessage({{"type", "3"}, {"title", name}, {"content", "详情"}, {"wap_url", page(name)}});
    tap("确定");
    tap("确定");
    settle();
    EXPECT_EQ(depth(), 2);
    EXPECT_EQ(sandbox.count("pages/first"), 1);
    EXPECT_EQ(sandbox.count("pages/second"), 1);
}

TEST_F(Pushes, OpenedMessagesAreRoutedByType)
{
    struct Case {
        QString type;
        bool returnsHome;
        bool reachesHomePage;
    };
    // The home page is handed the message as it was read, each of its fields.
    QStringList handedOn;
    Notifications::PushHealthVC.observe({&owner, [&](const PushMessage& message) {
                                             if (message.bookingId == "B" + message.title)
                                                 handedOn << message.title;
                                         }});

    for (const Case& each : {Case{"1", false, false},
                             {"25", false, false},
                             {"11", true, false},
                             {"13", true, false},
                             {"7", true, true},
                             {"12", false, true},
                             {"", false, true}}) {
        SCOPED_TRACE(each.type);
        leaveHome();
        openMessage({{"type", each.type}, {"title", each.type}, {"yuyue_id", "B" + each.type}});
        advance(1500ms);
        EXPECT_EQ(isHome(), each.returnsHome);
        EXPECT_FALSE(handedOn.contains(each.type));
        advance(100ms);
        EXPECT_EQ(handedOn.contains(each.type), each.reachesHomePage);
    }

    sandbox.answer("user_hospital/gateway_source.json", ok(PublicConfig::TvGatewayLive));
    PublicConfig::getPPTIsPlayState();
    settle();
    openMessage({{"type", "13"}});
    EXPECT_TRUE(opened<routes::LiveTv>(Built::No));
    openMessage({{"type", 24}});
    EXPECT_TRUE(opened<routes::Pedometer>());
}

TEST_F(Pushes, EachTypeReachesItsScreenFromTheBannerAndTheBackgroundAlike)
{
    struct Case {
        QJsonObject payload;
        std::type_index screen = typeid(void); ///< on top of the main stack, or void for the tabs' root
        Tab tab = Tab::Home;
        bool staysPut = false; ///< nothing opens, and the user stays where they were
    };
    const QString report = page("report");
    const Case cases[] = {
        {{{"type", "7"}, {"url", report}, {"title", "报告单"}}, typeid(routes::Web)},
        {{{"type", "9"}, {"yuyue_id", "1"}, {"status", "1"}}, typeid(routes::BookingDetail)},
        {{{"type", "10"}, {"yuyue_id", "1"}, {"doc_code", "D1"}, {"doc_name", "王医生"}},
         typeid(routes::ReviewDoctor)},
        {{{"type", "14"}}, typeid(routes::AnswersToMe)},
        {{{"type", "15"}}, typeid(routes::AnswersToMe)},
        {{{"type", "16"}}, typeid(routes::CircleMessageGroups)},
        {{{"type", "17"}}, typeid(routes::CircleMessageGroups)},
        {{{"type", "18"}}, typeid(routes::Notices)},
        {{{"type", "19"}}, typeid(void), Tab::Circles},
        {{{"type", "20"}, {"tieZiId", "5001"}}, typeid(routes::Post)},
        {{{"type", "21"}, {"topicId", 301}}, typeid(routes::Topic)},
        {{{"type", "22"}}, typeid(routes::EarlyBird)},
        {{{"type", "23"}}, typeid(routes::Wallet)},
        {{{"type", "24"}}, typeid(routes::Pedometer)},
        {{{"type", "25"}}, typeid(void), Tab::News, true},
        {{{"type", "26"}}, typeid(routes::Notices)},
        {{{"type", "27"}}, typeid(void), Tab::Welfare},
        {{{"type", "28"}}, typeid(routes::HealthTasks)},
        {{{"type", "29"}}, typeid(routes::Questions)},
        {{{"type", "30"}, {"page", page("mall")}}, typeid(routes::PointsMallWeb)},
        {{{"type", "31"}, {"url", report}}, typeid(routes::Web)},
    };
    logIn();
    for (const Case& each : cases) {
        for (const bool fromBanner : {false, true}) {
            SCOPED_TRACE(
                QString("type %1%2").arg(each.payload["type"].toString(), fromBanner ? ", banner" : ""));
            leaveHome();
            if (fromBanner) {
                arrive(each.payload);
                tap(pushBannerText(PushMessage::of(each.payload)));
            } else {
                openMessage(each.payload);
            }
            advance(1600ms);
            settle();
            EXPECT_EQ(routes::mainNav()->topPage()->route, each.screen);
            if (each.screen == typeid(void)) {
                EXPECT_EQ(depth(), each.staysPut ? 1 : 0);
                EXPECT_EQ(shell::tabs().currentTab(), each.tab);
            }
            EXPECT_TRUE(shell::home().wifiStateViewHashidden());
            routes::mainNav()->popToRoot(false);
            settle();
        }
    }
}

TEST_F(Pushes, AfterTheLogOutInSettingsAMessageOpensOrLeadsToTheLogin)
{
    logIn();
    open(routes::Settings{});
    tap("退出登录");
    tap("退出");
    ASSERT_FALSE(ZVUser_Info::hasLogin());

    openMessage({{"type", "18"}});
    advance(1600ms);
    settle();
    EXPECT_TRUE(opened<routes::Notices>());
    routes::mainNav()->popToRoot(false);

    openMessage({{"type", "14"}});
    advance(1500ms);
    advance(600ms);
    settle();
    ASSERT_TRUE(opened<routes::PromptLogin>());
    logInBySms();
    EXPECT_TRUE(waitUntil([] { return bool(opened<routes::AnswersToMe>()); }));
}

TEST_F(Pushes, AMessageForTheUserWaitsForTheLoginPageInFront)
{
    logIn();
    logOut();
    open(routes::PromptLogin{});

    openMessage({{"type", "14"}});
    advance(2100ms);
    settle();
    EXPECT_TRUE(opened<routes::PromptLogin>()) << "no second login page, and nothing opened yet";
    EXPECT_EQ(routes::mainNav()->pages().size(), 2);
    logInBySms();
    EXPECT_TRUE(waitUntil([] { return bool(opened<routes::AnswersToMe>()); }));

    // One that the user turns down by leaving the login page lapses, and a later login does not open it.
    logOut();
    routes::mainNav()->popToRoot(false);
    open(routes::PromptLogin{});
    openMessage({{"type", "15"}});
    advance(2100ms);
    back();
    advance(1s);
    settle();
    EXPECT_EQ(routes::mainNav()->pages().size(), 1);
    open(routes::PromptLogin{});
    logInBySms();
    advance(2s);
    settle();
    EXPECT_FALSE(opened<routes::AnswersToMe>());
}

TEST_F(Pushes, EveryTypeHasItsBannerAndLeadsAVisitorToItsPageOrToTheLogin)
{
    struct Case {
        QJsonObject payload;
        QString banner;
        std::type_index screen = typeid(void); ///< on top of the main stack, or void for the tabs' root
        bool waitsForLogin = false;
    };
    // Types 2 and 3 raise alerts, which have tests of their own.
    const QString page = this->page("report");
    const QString any = "您有一个推送";
    const Case cases[] = {
        {{{"type", "1"}}, any},
        {{{"type", "4"}, {"page", page}}, any, typeid(routes::Web)},
        {{{"type", "5"}, {"productType", "01"}, {"productId", 8}}, any, typeid(routes::Video)},
        {{{"type", "6"}, {"url", page}}, "Quorin健康叫你就诊", typeid(routes::Web), true},
        {{{"type", "7"}, {"url", page}}, "您的报告单已出", typeid(routes::Web), true},
        {{{"type", "8"}, {"url", page}}, "您的账单已出", typeid(routes::Web), true},
        {{{"type", "9"}, {"status", "1"}}, "您有一条新预约", typeid(routes::BookingDetail), true},
        {{{"type", 9}, {"status", "2"}}, "您的挂号已停诊", typeid(routes::BookingDetail), true},
        {{{"type", "10"}}, "您有一个待评价", typeid(routes::ReviewDoctor), true},
        {{{"type", "11"}}, "您有一个话题"},
        {{{"type", "12"}, {"url", page}}, any, typeid(routes::Web)},
        {{{"type", "13"}}, any},
        {{{"type", "14"}}, "您有一个回答", typeid(routes::AnswersToMe), true},
        {{{"type", "15"}}, "您有一个回复", typeid(routes::AnswersToMe), true},
        {{{"type", "16"}}, "您有一个消息", typeid(routes::CircleMessageGroups), true},
        {{{"type", "17"}}, "您有一个消息", typeid(routes::CircleMessageGroups), true},
        {{{"type", "18"}}, any, typeid(routes::Notices)},
        {{{"type", "19"}}, any},
        {{{"type", "20"}, {"tieZiId", "5001"}}, any, typeid(routes::Post)},
        {{{"type", "21"}, {"topicId", 301}}, any, typeid(routes::Topic)},
        {{{"type", "22"}}, any, typeid(routes::EarlyBird)},
        {{{"type", "23"}}, any, typeid(routes::Wallet), true},
        {{{"type", "24"}}, any, typeid(routes::Pedometer)},
        {{{"type", "25"}}, any},
        {{{"type", "26"}}, any, typeid(routes::Notices)},
        // The welfare tab asks a visitor to log in by itself.
        {{{"type", "27"}}, any, typeid(routes::PromptLogin)},
        {{{"type", "28"}}, any, typeid(routes::HealthTasks)},
        {{{"type", "29"}}, any, typeid(routes::Questions)},
        {{{"type", "30"}, {"page", page}}, any, typeid(routes::PointsMallWeb)},
        {{{"type", "09"}, {"url", page}}, any, typeid(routes::Web)},
        {{{"url", page}}, any, typeid(routes::Web)},
    };
    logIn();
    open(routes::Settings{});
    tap("退出登录");
    tap("退出");
    for (const Case& each : cases) {
        SCOPED_TRACE(QJsonDocument(each.payload).toJson(QJsonDocument::Compact).toStdString());
        arrive(each.payload);
        tap(each.banner);
        advance(2100ms);
        settle();
        const std::type_index screen = each.waitsForLogin ? typeid(routes::PromptLogin) : each.screen;
        EXPECT_EQ(routes::mainNav()->topPage()->route, screen);
        routes::mainNav()->popToRoot(false);
        shell::tabs().select(Tab::Home);
        settle();
    }
}

TEST_F(Pushes, AMessageOpenedDuringTheSplashIsKeptForHome)
{
    struct Case {
        QJsonObject payload;
        std::type_index screen;
    };
    const Case cases[] = {
        {{{"type", "9"}, {"yuyue_id", "101"}, {"status", "1"}}, typeid(routes::BookingDetail)},
        {{{"type", "20"}, {"tieZiId", "5001"}}, typeid(routes::Post)},
        {{{"type", "4"}, {"page", page("flu")}, {"webtitle", "流感防护"}}, typeid(routes::Web)},
    };
    logIn();
    showsPopUpAd = true;
    for (const Case& each : cases) {
        for (const bool skipped : {false, true}) {
            SCOPED_TRACE(
                QString("type %1%2").arg(each.payload["type"].toString(), skipped ? ", skipped" : ""));
            restartAsLeft();
            advance(1s);
            ASSERT_TRUE(showsNow("跳过"));
            openMessage(each.payload);
            advance(2s);
            if (skipped)
                tap("跳过");
            else
                advance(2s);
            ASSERT_TRUE(routes::mainNav());
            advance(2100ms);
            settle();
            EXPECT_EQ(routes::mainNav()->topPage()->route, each.screen);
            shot("push-after-splash-" + each.payload["type"].toString());
        }
    }
    EXPECT_EQ(sandbox.count("pages/flu"), 2);
}

TEST_F(Pushes, TheDeviceSubscribesOnlyOnce)
{
    EXPECT_THAT(ZVCommonTool::getDeviceToken().toStdString(), testing::MatchesRegex("[0-9A-F]{64}"));
    EXPECT_FALSE(shell::push().registrationID().isEmpty());
    EXPECT_THAT(PushClient::simulatedAccount().topics, testing::ElementsAre("open_jpush"));

    restart();
    EXPECT_THAT(PushClient::simulatedAccount().topics, testing::IsEmpty());
}

TEST_F(Pushes, TheHospitalsPushStateIsAskedForUntilItIsKnown)
{
    const auto ask = [this](const Reply& reply) {
        sandbox.answer("user/get_jpush_info.html", reply);
        std::optional<HospitalPush> answer;
        shell::push().requestHospitalsl({&owner, [&](HospitalPush state) { answer = state; }});
        settle();
        return answer;
    };
    // The start-up asks too: refused, it leaves the state to be asked for.
    sandbox.answer("user/get_jpush_info.html", refuse("忙"));
    restart();
    EXPECT_EQ(ask(refuse("忙")), HospitalPush::Unreadable);
    EXPECT_EQ(ask(ok("none")), HospitalPush::Unreadable);
    EXPECT_EQ(ask(ok(QJsonObject{{"jpush_hospital", "1"}})), HospitalPush::On);
    EXPECT_EQ(ask(ok(QJsonObject{{"jpush_hospital", "0"}})), HospitalPush::On);
}

} // namespace
