#include "Common/shell/Tabs.h"
#include "platform/clients/Analytics.h"
#include "routes/AccountRoutes.h"
#include "routes/BookingRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/AppTest.h"

namespace {

const QString Groups = "helpTalk/message.json";

class Messages : public PageTest {
protected:
    void openWith(const QJsonArray& groups)
    {
        sandbox.answer(Groups, sandbox::ok(groups));
        open(routes::MessagesTab{});
    }
};

class MessagesTab : public AppTest {
protected:
    /// The number on the tab's button, which alone lies in the tab bar.
    bool badgeIs(const QString& count)
    {
        return rectOf(count).top() > Screen::Height - Screen::TabBarHeight - 10;
    }
};

TEST_F(MessagesTab, OpeningAGroupLowersTheBadgeForGood)
{
    logIn();
    tap("消息");
    EXPECT_TRUE(shows("就诊当天请带好证件"));
    EXPECT_TRUE(badgeIs("8"));
    shot("messages");

    sandbox.clearRequests();
    tap("血压忽高忽低");
    EXPECT_TRUE(opened<routes::PushedNews>());
    back();
    EXPECT_TRUE(badgeIs("5"));
    EXPECT_EQ(sandbox.count(Groups), 0);

    restart();
    tap("消息");
    EXPECT_TRUE(badgeIs("5"));
}

TEST_F(MessagesTab, ANewAccountHearsOfNoRepliesOrBookingsItNeverHad)
{
    logIn("13912345678");
    tap("消息");
    EXPECT_TRUE(shows("新人健康金已备好，快去福利社领取吧"));
    EXPECT_TRUE(badgeIs("5"));
    for (const char* group : {"预约挂号", "健康圈消息", "互助问答", "我的消息", "邀您关注"})
        EXPECT_FALSE(showsNow(group)) << group;
}

TEST_F(MessagesTab, TheNoticesOpenFromTheirGroupAndLowerTheBadge)
{
    logIn();
    tap("消息");
    EXPECT_TRUE(badgeIs("8"));
    scrollTo("系统通知");
    tap("系统通知");
    EXPECT_TRUE(opened<routes::Notices>());
    EXPECT_TRUE(shows("钱包到账提醒"));
    back();
    EXPECT_TRUE(badgeIs("7"));
}

TEST_F(Messages, EachKindOpensItsPage)
{
    const std::tuple<QString, QString, std::type_index, Built> kinds[] = {
        {"1", "", typeid(routes::AnswersToMe), Built::Yes},
        {"2", "", typeid(routes::MyBookings), Built::Yes},
        {"4", "", typeid(routes::MyPostMessages), Built::Yes},
        {"5", "", typeid(routes::FollowInvitations), Built::Yes},
        {"6", "", typeid(routes::Notices), Built::Yes},
        {"9", "", typeid(routes::PushedOffers), Built::Yes},
        {"10", "", typeid(routes::CircleMessages), Built::Yes},
        {"11", "", typeid(routes::AnswersToMe), Built::Yes},
        {"12", "", typeid(routes::Notices), Built::Yes},
        {"13", "", typeid(routes::Pedometer), Built::Yes},
        {"77", "", typeid(routes::MessagesTab), Built::Yes},
        {"2", sandbox.address() + "/pages/tips", typeid(routes::Web), Built::Yes},
    };
    logIn();
    for (const auto& [id, address, page, built] : kinds) {
        openWith({QJsonObject{{"id", id}, {"title", "一组消息"}, {"h5_url", address}}});
        tap("一组消息");
        EXPECT_TRUE(opened(page, built)) << id.toStdString();
        EXPECT_EQ(sandbox.last("delMessageRed.json")["type"], id);
    }
}

TEST_F(Messages, AVisitorIsAskedToLogInAndCountsAreCapped)
{
    openWith({QJsonObject{{"id", 2}, {"title", "挂号"}, {"count", 99}},
              QJsonObject{{"id", 6}, {"title", "通知"}, {"count", 100}}});
    EXPECT_TRUE(shows("99"));
    EXPECT_TRUE(shows("..."));
    EXPECT_FALSE(showsNow("0")) << "a missing text is empty";

    tap("挂号");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    EXPECT_EQ(Analytics::eventCount("grxxzxyyghdj"), 0);
    back();
    EXPECT_FALSE(showsNow("99"));
}

TEST_F(Messages, AFailureIsRetriedAndComingToTheFrontDoesNotReload)
{
    sandbox.answer(Groups, sandbox::refuse("消息服务维护中"));
    open(routes::MessagesTab{});
    EXPECT_TRUE(shows("消息服务维护中"));
    sandbox.answer(Groups, sandbox::ok(QJsonArray()));
    tap("刷新重试");
    EXPECT_TRUE(shows("暂无我的消息记录"));

    sandbox.clearRequests();
    send({{"event", "background"}});
    send({{"event", "foreground"}});
    for (const int requests : {0, 1}) {
        push(new Page);
        back();
        EXPECT_EQ(sandbox.count(Groups), requests);
    }
}

TEST_F(Messages, ARefusalOrABrokenEnvelopeSaysWhatTheServerSaidNotThatTheNetworkFailed)
{
    for (const QByteArray body : {R"({"code": "0abc", "errorMsg": "消息服务维护中"})",
                                  R"({"code": null, "errorMsg": "消息服务维护中"})"}) {
        SCOPED_TRACE(body.toStdString());
        sandbox.answerRaw(Groups, body);
        open(routes::MessagesTab{});
        EXPECT_TRUE(shows("刷新重试"));
        EXPECT_FALSE(showsNow("网络连接失败"));
        advance(3s);
        EXPECT_TRUE(showsNow("消息服务维护中")) << "once the toast has gone, on the load-failed view";
    }
    sandbox.fail(Groups, 502);
    open(routes::MessagesTab{});
    EXPECT_TRUE(shows("网络连接失败"));
}

TEST_F(Messages, NothingOfTheFormerUserStays)
{
    logIn();
    open(routes::MessagesTab{});
    tap("互助问答");
    logOut();
    sandbox.stall(Groups);
    back();
    EXPECT_FALSE(showsNow("西湖边的老周回复了你"));
    release();
    EXPECT_TRUE(shows("系统通知"));
}

} // namespace
