#include "Common/Notifications.h"
#include "api/CircleCalls.h"
#include "platform/clients/Analytics.h"
#include "routes/AccountRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PostsRoutes.h"
#include "sandbox/server/Request.h"
#include "support/app/AppTest.h"

namespace {

using CirclesStory = AppTest;

TEST_F(CirclesStory, AVisitorLogsInToAddAHotCircleAndLeavesNothingBehind)
{
    sandbox.addAccount();
    tap("健康圈");
    shot("circles-visitor");
    tap("添加糖友之家");
    ASSERT_TRUE(opened<routes::PromptLogin>());
    logInBySms();
    advance(3s);
    EXPECT_EQ(sandbox.count("addQuanziOrExit.json"), 0);

    const int hotRequests = sandbox.count("hotCircleList.json");
    tap("添加糖友之家");
    EXPECT_TRUE(shows("添加成功"));
    EXPECT_EQ(sandbox.last("addQuanziOrExit.json")["status"], "0");
    EXPECT_EQ(sandbox.count("hotCircleList.json"), hotRequests);
    advance(3s);
    shot("circles-joined");

    // Once the hot circles are loaded again, the name is left only in the strip under the bar.
    pullDown();
    advance(1s);
    EXPECT_FALSE(canTap("添加糖友之家"));
    EXPECT_EQ(rectOf("糖友之家").center().y(), rectOf("推荐").center().y());
    tap("糖友之家");
    EXPECT_FALSE(showsNow("热门话题"));

    sandbox.fail("giveMeCircleList.json");
    sandbox.fail("hotCircleList.json");
    logOut();
    EXPECT_TRUE(shows("热门话题"));
    EXPECT_NE(rectOf("糖友之家").center().y(), rectOf("推荐").center().y());
}

TEST_F(CirclesStory, EscapeLeavesTheSearch)
{
    tap("健康圈");
    tap("搜索");
    ASSERT_TRUE(shows("取消"));
    back();
    EXPECT_FALSE(showsNow("取消"));
    EXPECT_TRUE(canTap("搜索"));
    EXPECT_TRUE(showsNow("热门话题"));
}

class CirclesTab : public PageTest {
protected:
    void join(const QString& circleId)
    {
        UQHealthVCRequest::joinAndQuitCircle(circleId, false, {}, {});
        settle();
    }

    qsizetype circlePageCount()
    {
        return std::ranges::count_if(window().findChildren<QWidget*>(), [](QWidget* view) {
            const auto* page = dynamic_cast<Page*>(view);
            return page && page->parentPage() && page->route == typeid(routes::Circle);
        });
    }
};

TEST_F(CirclesTab, TheStripKeepsOneCirclePageAndAJoinElsewhereReturnsToTheFeed)
{
    logIn();
    for (const char* id : {"201", "202", "203", "204"})
        join(id);
    open(routes::CirclesTab{});
    tap("糖友之家");
    tap(370, 85);
    EXPECT_EQ(circlePageCount(), 1);
    EXPECT_LE(rectOf("心血管康复").right(), 375);
    EXPECT_FALSE(showsNow("热门话题"));

    EXPECT_TRUE(canTap("推荐"));
    join("205");
    EXPECT_TRUE(shows("热门话题"));
    EXPECT_FALSE(canTap("添加宝宝健康"));
    EXPECT_EQ(rectOf("推荐").left(), 15);
}

TEST_F(CirclesTab, GatedButtonsAskAVisitorToLogInAndTakeAUserOn)
{
    open(routes::CirclesTab{});
    const std::tuple<QString, std::type_index, Built> buttons[] = {
        {"我的主页", typeid(routes::PersonalPage), Built::Yes},
        {"更多圈子", typeid(routes::AllCircles), Built::Yes},
        {"我要发帖", typeid(routes::NewPost), Built::Yes},
    };
    for (const QString button : {"我的主页", "更多圈子", "我要发帖", "圈子"}) {
        tap(button);
        EXPECT_TRUE(opened<routes::PromptLogin>()) << button.toStdString();
        back();
    }
    EXPECT_TRUE(showsNow("热门话题"));
    EXPECT_EQ(Analytics::eventCount("healthcircle_homepage_circle_clickrate"), 2);

    logIn();
    for (const auto& [button, route, built] : buttons) {
        tap(button);
        EXPECT_TRUE(opened(route, built)) << button.toStdString();
        routes::popTo<routes::CirclesTab>();
        settle();
    }
    tap("圈子");
    EXPECT_FALSE(showsNow("热门话题"));
    tap("发现");
    EXPECT_TRUE(showsNow("热门话题"));
}

TEST_F(CirclesTab, EachScreenOfCirclesHasOnePostButtonAndTheListsScrollClearOfIt)
{
    logIn();
    join("201");
    open(routes::CirclesTab{});
    tap("圈子");
    EXPECT_TRUE(shows("湖滨病友圈"));
    EXPECT_EQ(texts().count("我要发帖"), 1);
    shot("circles-tab-circles");
    tap("我要发帖");
    EXPECT_TRUE(opened<routes::NewPost>());
    back();

    open(routes::AllCircles{});
    EXPECT_TRUE(shows("湖滨病友圈"));
    EXPECT_EQ(texts().count("我要发帖"), 1);
    QJsonArray many;
    for (int index = 1; index <= 12; ++index)
        many << QJsonObject{
            {"id", 900 + index}, {"circle", QString("病友圈%1").arg(index)}, {"qy_count", 10}};
    sandbox.answer("getMoreCircleList3.json", sandbox::ok(many));
    tap("疾病康复");
    ASSERT_TRUE(shows("加入病友圈1"));
    // At the end of the list, no row's button lies under the post button.
    drag({220, 600}, {220, 100});
    drag({220, 600}, {220, 100});
    settle();
    const QRect post = rectOf("我要发帖");
    for (const QString& text : texts())
        if (text.startsWith("加入") || text.startsWith("退出"))
            EXPECT_FALSE(rectOf(text).intersects(post)) << text.toStdString();
    shot("all-circles-end");
}

TEST_F(CirclesTab, AFailedJoinCanBeTriedAgainAndTheClosedStripStaysClosed)
{
    logIn();
    open(routes::CirclesTab{});
    sandbox.answer("addQuanziOrExit.json", sandbox::refuse("圈子已满"));
    tap("添加糖友之家");
    EXPECT_TRUE(shows("添加失败"));
    advance(3s);
    tap("添加糖友之家");
    EXPECT_EQ(sandbox.count("addQuanziOrExit.json"), 2);
    advance(3s);

    tap("关闭热门圈子");
    EXPECT_FALSE(showsNow("热门圈子"));
    restart();
    sandbox.clearRequests();
    open(routes::CirclesTab{});
    EXPECT_FALSE(showsNow("热门圈子"));
    EXPECT_EQ(sandbox.count("hotCircleList.json"), 0);
    tap("#我的康复日记");
    EXPECT_TRUE(opened<routes::Topic>());
}

} // namespace
