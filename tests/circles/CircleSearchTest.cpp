#include "routes/CirclesRoutes.h"
#include "routes/PostsRoutes.h"
#include "support/app/PageTest.h"

namespace {

using CircleSearch = PageTest;

TEST_F(CircleSearch, PostsComeFirstAndActOnThePostNotTheSearchRecord)
{
    routes::Post opened;
    routes::add<routes::Post>([&](const routes::Post& route) { return opened = route, new Page; });
    logIn();
    open(routes::CircleSearchResults{.key = "康复"});
    EXPECT_TRUE(shows("康复科的王老师"));
    EXPECT_FALSE(canTap("加入骨科康复"));
    QStringList types;
    for (const auto& request : sandbox.requests("searchListNew.json"))
        types << request["type"];
    types.sort();
    EXPECT_EQ(types, QStringList({"1", "2"}));
    shot("circle-search-posts");

    tap("帖子操作");
    tap("收藏帖子");
    settle();
    const QString postId = sandbox.last("focusTieziOrNot.json")["tiezi_id"];
    EXPECT_LT(postId.toInt(), 700000);

    tap("圈子");
    EXPECT_TRUE(shows("心血管康复"));
    EXPECT_FALSE(showsNow("康复科的王老师"));
    tap("加入心血管康复");
    settle();
    EXPECT_EQ(sandbox.last("addQuanziOrExit.json")["status"], "0");
    EXPECT_TRUE(canTap("退出心血管康复"));
    shot("circle-search-circles");

    const int searches = sandbox.count("searchListNew.json");
    tap("帖子");
    EXPECT_EQ(sandbox.count("searchListNew.json"), searches);
    tap("康复科的王老师");
    ASSERT_TRUE(routes::isOnTop<routes::Post>());
    EXPECT_EQ(QString::number(opened.contentId), postId);
}

TEST_F(CircleSearch, AWordThatMatchesNothingSaysSo)
{
    open(routes::CircleSearchResults{.key = "没有这个词"});
    EXPECT_TRUE(shows("抱歉，暂无相关结果哦"));
}

} // namespace
