#include "Common/shell/Push.h"
#include "Common/Notifications.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Tabs.h"
#include "platform/clients/PushClient.h"
#include "routes/AccountRoutes.h"
#include "routes/LiveRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/WebRoutes.h"
#include "services/StartUpRefreshes.h"
#include "support/app/AppTest.h"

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
    QStringList handedOn;
    Notifications::PushHealthVC.observe(
        {&owner, [&](const QJsonObject& payload) { handedOn << payload["type"].toString(); }});

    for (const Case& each : {Case{"1", false, false},
                             {"25", false, false},
                             {"11", true, false},
                             {"13", true, false},
                             {"7", true, true},
                             {"12", false, true},
                             {"", false, true}}) {
        SCOPED_TRACE(each.type);
        leaveHome();
        openMessage({{"type", each.type}});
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
