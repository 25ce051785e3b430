#include "Common/Notifications.h"
#include "community/circles/page/TopicPageViews.h"
#include "models/UQCircleContentModel.h"
#include "platform/scroll/ListView.h"
#include "routes/CirclesRoutes.h"
#include "routes/PostsRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Detail = "quanZiInfo2.json";
const QString Join = "addQuanziOrExit.json";

UQCircleContentModel newPost(qint64 id, qint64 circleId, const QString& content)
{
    UQCircleContentModel post;
    post.contentId = id;
    post.circleId = circleId;
    post.content = content;
    return post;
}

class CirclePage : public PageTest {
protected:
    ListView& list()
    {
        for (QWidget* view : window().findChildren<QWidget*>())
            if (auto* found = dynamic_cast<ListView*>(view); found && found->isVisible())
                return *found;
        throw std::runtime_error("no list");
    }

    /// Stands in for the posting page, and keeps what it was opened with.
    routes::NewPost writing;
    routes::Post opened;
    routes::PinPost pinning;

    void didLaunch() override
    {
        PageTest::didLaunch();
        routes::add<routes::NewPost>([this](const routes::NewPost& route) { return writing = route, new Page; });
        routes::add<routes::Post>([this](const routes::Post& route) { return opened = route, new Page; });
        routes::add<routes::PinPost>([this](const routes::PinPost& route) { return pinning = route, new Page; });
    }
};

TEST_F(CirclePage, ANonMemberJoinsToPostAndSeesThePostFirstThenLeaves)
{
    logIn();
    int reports = 0;
    Notifications::DidJoinOrQuitCircle.observe({&window(), [&] { ++reports; }});
    open(routes::Circle{.typeId = 202, .name = "糖友之家"});
    EXPECT_TRUE(shows("杂粮饭半碗"));
    EXPECT_TRUE(canTap("加入圈子"));
    shot("circle-page");

    tap("发帖");
    EXPECT_TRUE(shows("加入\"糖友之家\"圈,并发布帖子"));
    tap("确定");
    settle();
    EXPECT_EQ(sandbox.last(Join)["status"], "0");
    EXPECT_EQ(reports, 1);
    ASSERT_TRUE(routes::isOnTop<routes::NewPost>());
    EXPECT_EQ(writing.circleId, 202);

    // A post moved to another circle on the posting page stays out of this one.
    writing.didPost(newPost(8, 203, "发到别的圈子"));
    writing.didPost(newPost(9, 202, "<i>今天的空腹血糖</i>"));
    back();
    EXPECT_FALSE(canTap("加入圈子"));
    EXPECT_FALSE(showsNow("发到别的圈子"));
    shot("circle-page-joined");
    EXPECT_LT(rectOf("<i>今天的空腹血糖</i>").top(), rectOf("杂粮饭半碗").top());

    tap("已加入");
    tap("取消");
    EXPECT_EQ(sandbox.count(Join), 1);
    tap("已加入");
    tap("退出圈子");
    settle();
    EXPECT_EQ(sandbox.last(Join)["status"], "1");
    EXPECT_TRUE(canTap("加入圈子"));
    EXPECT_EQ(reports, 2);
}

} // namespace
