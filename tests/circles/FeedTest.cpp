#include "Common/Notifications.h"
#include "api/CircleCalls.h"
#include "community/posts/row/PostCell.h"
#include "platform/controls/PhotoBrowser.h"
#include "platform/scroll/ListView.h"
#include "routes/CirclesRoutes.h"
#include "routes/PostsRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Recommended = "tieZiList2.json";
const QString Newest = "latestTieZiList.json";

class CircleFeed : public PageTest {
protected:
    template <class T>
    QList<T*> all()
    {
        QList<T*> found;
        for (QWidget* view : window().findChildren<QWidget*>())
            if (auto* match = dynamic_cast<T*>(view))
                found << match;
        return found;
    }

    ListView& list() { return *all<ListView>().first(); }
    qreal offset() { return list().contentOffset().y(); }
    int postCount() { return list().rowCount(0); }

    /// Brings a post to just under the floating switch.
    void showPost(int row)
    {
        list().scrollTo({0, list().frameOfRow({.row = row}).top() - 35}, false);
        settle();
    }

    void fetchMore()
    {
        list().scrollToBottom(false);
        settle();
        drag({187, 500}, {187, 300});
    }
};

TEST_F(CircleFeed, EachListKeepsItsPositionAndSwitchingAsksForNothing)
{
    open(routes::CirclesTab{});
    EXPECT_TRUE(sandbox.last(Recommended).target.startsWith("/V2.0//circle/tieZiList2.json?uid=&token=&sn="));
    sandbox.clearRequests();

    showPost(1);
    shot("feed-recommended");
    const qreal recommendedOffset = offset();
    tap("最新");
    EXPECT_TRUE(shows("周六一起环湖快走"));
    EXPECT_EQ(offset(), 150 + 45 + 2 * 40 + 8);
    showPost(2);
    shot("feed-newest");
    const qreal newestOffset = offset();

    tap("精选");
    EXPECT_EQ(offset(), recommendedOffset);
    EXPECT_TRUE(shows("支架术后满一年"));
    tap("最新");
    EXPECT_EQ(offset(), newestOffset);

    list().scrollTo({0, 100}, false);
    tap("精选");
    EXPECT_EQ(offset(), 100);
    EXPECT_EQ(sandbox.count(Recommended) + sandbox.count(Newest), 0);
}

TEST_F(CircleFeed, RepliesGoToTheListAndPageThatAskedForThem)
{
    sandbox.answer(Newest, sandbox::ok(QJsonArray{QJsonObject{{"id", 1}, {"content", "唯一的新帖"}}}));
    sandbox.stall(Newest);
    open(routes::CirclesTab{});
    fetchMore();
    release(Newest);
    EXPECT_EQ(postCount(), 20);

    sandbox.fail(Recommended);
    fetchMore();
    advance(3s);
    sandbox.restore(Recommended);
    fetchMore();
    EXPECT_EQ(sandbox.last(Recommended)["pageNo"], "3");
    EXPECT_EQ(postCount(), 24);
    list().scrollToBottom(false);
    EXPECT_TRUE(shows("全部加载完毕"));
    EXPECT_LE(all<PostCell>().size(), 6);

    tap("最新");
    EXPECT_EQ(postCount(), 1);
    pullDown();
    tap("精选");
    EXPECT_EQ(postCount(), 24);
}

TEST_F(CircleFeed, LikesFavouritesAndFollowsChangeOnlyOnceTheServerAgrees)
{
    logIn();
    open(routes::CirclesTab{});
    showPost(0);
    tap("* 328");
    EXPECT_TRUE(shows("* 329"));
    shot("feed-liked");
    tap("* 329");
    EXPECT_TRUE(shows("您已经点过赞了"));
    EXPECT_TRUE(showsNow("* 329"));
    advance(3s);

    const auto operate = [this](int row, const QString& operation) {
        showPost(row);
        tap(353, 106 + 35 + 25);
        tap(operation);
    };
    operate(0, "收藏帖子");
    EXPECT_EQ(sandbox.last("focusTieziOrNot.json")["isStore"], "0");
    operate(0, "关注用户");
    // The same author's other post knows of it.
    operate(7, "取消关注");
    EXPECT_EQ(sandbox.last("focusOrNot.json")["status"], "1");

    restart();
    open(routes::CirclesTab{});
    showPost(0);
    EXPECT_TRUE(shows("* 329"));
    operate(0, "取消收藏");
    EXPECT_EQ(sandbox.last("focusTieziOrNot.json")["isStore"], "1");
}

TEST_F(CircleFeed, PicturesOpenTheBrowserAndOtherPartsTheirPages)
{
    open(routes::CirclesTab{});
    showPost(2);
    shot("feed-pictures");
    tap("帖子图片4");
    ASSERT_EQ(all<PhotoBrowser>().size(), 1);
    EXPECT_EQ(all<PhotoBrowser>().first()->currentIndex(), 3);
    back();

    const QRect text = rectOf("#今天吃什么#");
    const auto opens = [this](QPoint point, std::type_index route) {
        tap(point.x(), point.y());
        testing::AssertionResult found = opened(route);
        routes::popTo<routes::CirclesTab>();
        settle();
        return found;
    };
    EXPECT_TRUE(opens(rectOf("帖子图片4").center() + QPoint(120, 0), typeid(routes::Post)));
    EXPECT_TRUE(opens(text.topLeft() + QPoint(30, 8), typeid(routes::Topic)));
    EXPECT_TRUE(opens(text.topLeft() + QPoint(200, 8), typeid(routes::Post)));
    EXPECT_TRUE(opens(rectOf("糖友之家").center(), typeid(routes::Circle)));
}

TEST_F(CircleFeed, ThePostAndPostingPagesReportBack)
{
    routes::Post opened;
    routes::add<routes::Post>([&](const routes::Post& route) { return opened = route, new Page; });
    logIn();
    open(routes::CirclesTab{});
    showPost(3);
    tap("大排畸顺利通过");
    opened.didUp({.yesCount = 777, .hasYes = true});
    opened.didComment();
    Notifications::DidCommentTieZi.post(opened.contentId);
    back();
    showPost(0);
    EXPECT_LT(rectOf("大排畸顺利通过").top(), rectOf("陪妈妈住院一周").top());
    EXPECT_TRUE(shows("* 777"));
    EXPECT_TRUE(shows("* 4")) << "the post's three replies and the new one";

    tap("最新");
    tap("我要发帖");
    // The circle is picked first, over the posting page.
    ASSERT_TRUE(routes::isOnTop<routes::NewPost>());
    tap("孕妈交流");
    tap("确定");
    type("分享你的经验和感受，至少5个字", "<b>刚写的帖子</b>");
    tap("发布");
    ASSERT_TRUE(routes::isOnTop<routes::Post>());
    EXPECT_FALSE(opened.isFromCircle);
    back();
    showPost(0);
    EXPECT_TRUE(shows("<b>刚写的帖子</b>"));
}

TEST_F(CircleFeed, UnderABrokenReplyTheFeedOffersARetry)
{
    for (const QByteArray& body : {QByteArray("<html>"), QByteArray("[]"), QByteArray(R"({"code": null})")}) {
        SCOPED_TRACE(body.toStdString());
        sandbox.answerRaw(Recommended, body);
        open(routes::CirclesTab{});
        EXPECT_TRUE(shows("刷新重试"));
    }
    sandbox.restore();
    sandbox.clearRequests();
    tap("刷新重试");
    EXPECT_EQ(sandbox.count(Recommended), 1);
    EXPECT_FALSE(showsNow("刷新重试"));
}

TEST_F(CircleFeed, AllPostsOffersARetryThenListsTheUsersCircles)
{
    logIn();
    sandbox.fail("myCircleTieZiList.json");
    open(routes::AllPosts{});
    EXPECT_TRUE(shows("刷新重试"));
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("暂无数据!"));

    UQHealthVCRequest::joinAndQuitCircle("202", false, {}, {});
    settle();
    pullDown();
    advance(1s);
    EXPECT_EQ(postCount(), 3);
    EXPECT_FALSE(showsNow("暂无数据!"));
    shot("all-posts");
}

} // namespace
