#include "platform/clients/Analytics.h"
#include "platform/scroll/ListView.h"
#include "routes/CirclesRoutes.h"
#include "routes/PostsRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString TopicList = "getCirTopicMoreList.json";

class TopicsList : public PageTest {
protected:
    int rows() { return list().rowCount(0); }
};

TEST_F(TopicsList, PagesOnAsksForAFailedPageAgainAndAPullStartsAfresh)
{
    open(routes::AllTopics{});
    ASSERT_TRUE(opened<routes::AllTopics>());
    EXPECT_TRUE(shows("#我的康复日记#"));
    EXPECT_TRUE(shows("21862阅读  1286次参与"));
    EXPECT_EQ(sandbox.last(TopicList)["pageSize"], "10");
    EXPECT_EQ(rows(), 10);
    shot("all-topics");

    sandbox.fail(TopicList);
    fetchMore();
    EXPECT_EQ(sandbox.last(TopicList)["pageNo"], "2");
    EXPECT_EQ(rows(), 10);
    sandbox.restore(TopicList);
    fetchMore();
    EXPECT_EQ(sandbox.last(TopicList)["pageNo"], "2");
    EXPECT_EQ(rows(), 12);

    list().scrollTo({0, 0}, false);
    pullDown();
    settle();
    EXPECT_EQ(sandbox.last(TopicList)["pageNo"], "1");
    EXPECT_EQ(rows(), 10);
}

TEST_F(TopicsList, ALaterPageThatAPullOvertookIsDropped)
{
    open(routes::AllTopics{});
    EXPECT_TRUE(shows("#我的康复日记#"));
    sandbox.stall(TopicList);
    fetchMore();
    list().scrollTo({0, 0}, false);
    pullDown();
    release(TopicList);
    settle();
    EXPECT_EQ(rows(), 10);
    EXPECT_TRUE(shows("#我的康复日记#"));
}

TEST_F(TopicsList, ATopicOpensItsPageAndIsCounted)
{
    open(routes::AllTopics{});
    tap("#今天吃什么#");
    EXPECT_TRUE(opened<routes::Topic>());
    EXPECT_EQ(Analytics::eventCount("healthcircle_alltopic_clickrate"), 1);
    EXPECT_EQ(sandbox.last("getCirTopicInfo.json")["topic_id"], "302");
}

TEST_F(TopicsList, AnEmptyListSaysSo)
{
    sandbox.answer(TopicList, sandbox::ok(QJsonArray()));
    open(routes::AllTopics{});
    EXPECT_TRUE(shows("暂无数据!"));
}

} // namespace
