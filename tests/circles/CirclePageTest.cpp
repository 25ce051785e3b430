#include "Common/Notifications.h"
#include "api/CirclePostCalls.h"
#include "community/circles/page/TopicPageViews.h"
#include "community/posts/row/UQCircleInfoHeaderView.h"
#include "models/UQCircleContentModel.h"
#include "platform/controls/Hairline.h"
#include "platform/scroll/ListView.h"
#include "routes/CirclesRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Detail = "quanZiInfo2.json";
const QString Join = "addQuanziOrExit.json";

class CirclePage : public PageTest {
protected:
    /// Stands in for the post's page, and keeps what it was opened with.
    routes::Post opened;

    void didLaunch() override
    {
        PageTest::didLaunch();
        routes::add<routes::Post>([this](const routes::Post& route) { return opened = route, new Page; });
    }

    /// Writes and publishes on the posting page, which the post's page then replaces.
    void publish(const QString& text)
    {
        type("分享你的经验和感受，至少5个字", text);
        tap("发布");
        ASSERT_TRUE(routes::isOnTop<routes::Post>());
        back();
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
    EXPECT_TRUE(shows("糖友之家"));

    // A post moved to another circle on the posting page stays out of this one.
    tap("选择圈子");
    tap("孕妈交流");
    tap("确定");
    publish("发到别的圈子里去");
    EXPECT_TRUE(opened.isFromCircle);
    tap("发帖");
    publish("<i>今天的空腹血糖</i>6.1");
    EXPECT_FALSE(canTap("加入圈子"));
    EXPECT_FALSE(showsNow("发到别的圈子"));
    shot("circle-page-joined");
    EXPECT_LT(rectOf("<i>今天的空腹血糖</i>").top(), rectOf("杂粮饭半碗").top());

    tap("已加入");
    tap("取消");
    // The other circle was joined to be picked.
    EXPECT_EQ(sandbox.count(Join), 2);
    tap("已加入");
    tap("退出圈子");
    settle();
    EXPECT_EQ(sandbox.last(Join)["status"], "1");
    EXPECT_TRUE(canTap("加入圈子"));
    EXPECT_EQ(reports, 2);
}

TEST_F(CirclePage, AManagerPinsUnpinsAndDeletesThenFollowsAnotherManager)
{
    logIn();
    open(routes::Circle{.typeId = 201});
    EXPECT_TRUE(shows("湖滨病友圈"));
    EXPECT_TRUE(shows("致心内科夜班护士：凌晨三点的那床被子"));
    shot("circle-page-manager");
    // Each pinned row opens the post that it describes.
    tap("致心内科夜班护士：凌晨三点的那床被子");
    EXPECT_EQ(opened.contentId, 5008);
    back();
    tap("门诊抽血少排队：早点到自助机取号");
    EXPECT_EQ(opened.contentId, 5011);
    back();

    // The newest post is pinned already.
    tap("帖子操作");
    tap("取消置顶");
    settle();
    EXPECT_EQ(sandbox.last("adminStickBack.json")["tiezi_id"], "5008");
    EXPECT_FALSE(showsNow("致心内科夜班护士：凌晨三点的那床被子"));
    EXPECT_TRUE(showsNow("门诊抽血少排队：早点到自助机取号"));

    tap("帖子操作");
    tap("置顶");
    ASSERT_TRUE(PageTest::opened<routes::PinPost>());
    EXPECT_FALSE(canTap("确认"));
    shot("pin-reason");
    type("请输入置顶描述，不少于20个字", "夜班护士的故事，值得每位病友看看");
    tap("确认");
    EXPECT_TRUE(shows("描述少于20个字哦！"));
    EXPECT_EQ(sandbox.count("adminStickTiezi.json"), 0);
    type("夜班护士的故事，值得每位病友看看", "夜班护士的故事，值得每位病友都来认真看看");
    tap("确认");
    settle();
    EXPECT_EQ(sandbox.last("adminStickTiezi.json")["tiezi_id"], "5008");
    EXPECT_EQ(sandbox.last("adminStickTiezi.json")["type_id"], "201");
    ASSERT_FALSE(routes::isOnTop<routes::PinPost>());
    EXPECT_LT(rectOf("夜班护士的故事，值得每位病友都来认真看看").top(),
              rectOf("门诊抽血少排队：早点到自助机取号").top());

    tap("帖子操作");
    tap("删除帖子");
    settle();
    EXPECT_FALSE(showsNow("谢谢心内科的夜班护士"));
    EXPECT_FALSE(showsNow("夜班护士的故事，值得每位病友都来认真看看"));
    EXPECT_TRUE(shows("七点半前到二楼自助机取号"));

    tap("西湖边的老周");
    ASSERT_TRUE(routes::isOnTop<routes::CircleManagers>());
    EXPECT_TRUE(shows(" 管理员 "));
    shot("circle-managers");
    tap("关注西湖边的老周");
    settle();
    EXPECT_EQ(sandbox.last("focusOrNot.json")["status"], "0");
    tap("取消关注西湖边的老周");
    settle();
    EXPECT_EQ(sandbox.last("focusOrNot.json")["status"], "1");
    EXPECT_TRUE(canTap("关注西湖边的老周"));

    sandbox.fail("focusOrNot.json");
    tap("关注西湖边的老周");
    settle();
    EXPECT_TRUE(canTap("关注西湖边的老周"));
}

TEST_F(CirclePage, ACircleThatIsNotThereSaysSoAndARefusalCanBeRetried)
{
    open(routes::Circle{.typeId = 999});
    EXPECT_TRUE(shows("暂无数据!"));
    EXPECT_FALSE(showsNow("加入圈子"));
    shot("circle-page-missing");
    back();

    sandbox.answer(Detail, sandbox::refuse("该圈子已解散"));
    open(routes::Circle{.typeId = 202, .name = "糖友之家"});
    EXPECT_TRUE(shows("刷新重试"));
    EXPECT_TRUE(showsNow("该圈子已解散"));
    EXPECT_FALSE(showsNow("暂无数据!"));
    shot("circle-page-refused");

    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("杂粮饭半碗"));
    EXPECT_FALSE(showsNow("该圈子已解散"));
    EXPECT_FALSE(showsNow("暂无数据!"));
}

TEST_F(CirclePage, ATopicSharesOnlyOnceItsLinkIsKnownAndItsBarTurnsOpaque)
{
    sandbox.stall("getCirTopicInfo.json");
    open(routes::Topic{.talkingId = 301, .talkingName = "我的康复日记"});
    tap("分享");
    EXPECT_FALSE(showsNow("朋友圈"));
    release("getCirTopicInfo.json");
    settle();
    EXPECT_TRUE(shows("主持人：健康圈小助手"));
    shot("topic-page");

    // The bar is no QObject subclass of its own, so it is looked for by its C++ type.
    TopicTopBar* bar = nullptr;
    for (QWidget* child : window().findChildren<QWidget*>())
        if (!bar)
            bar = dynamic_cast<TopicTopBar*>(child);
    ASSERT_TRUE(bar);
    list().scrollTo({0, 63.9}, false);
    settle();
    EXPECT_FALSE(bar->isOpaque());
    list().scrollTo({0, 64}, false);
    settle();
    EXPECT_TRUE(bar->isOpaque());
    shot("topic-page-scrolled");

    tap("分享");
    EXPECT_TRUE(shows("朋友圈"));
}

TEST_F(CirclePage, ATopicsDescriptionLinksToItsOwnPageOnlyWhenItHasOne)
{
    open(routes::Topic{.talkingId = 302});
    EXPECT_TRUE(shows("#今天吃什么#"));
    EXPECT_TRUE(shows("阅读  "));
    shot("topic-page-detail-link");
    tap("晒出你的健康餐，看看大家都怎么吃。[详情]");
    EXPECT_TRUE(PageTest::opened<routes::Web>());
    back();

    open(routes::Topic{.talkingId = 301});
    EXPECT_TRUE(shows("#我的康复日记#"));
    EXPECT_FALSE(showsNow("[详情]"));
    tap("记下每一点进步，给后来的病友一份信心。");
    EXPECT_TRUE(PageTest::opened<routes::Topic>());
}

} // namespace
namespace {

class CirclePosts : public PageTest {
protected:
    /// From the end of a post's pictures to its counters.
    int countersBelow(const QString& picture) { return rectOf("阅读").top() - rectOf(picture).bottom(); }
};

TEST_F(CirclePosts, InItsCircleAPostWithoutAPlaceHasTheCountersRightUnderIt)
{
    // 心血管康复: one pinned row, and posts without a place.
    open(routes::Circle{.typeId = 203});
    ASSERT_TRUE(shows("帖子图片2"));
    EXPECT_LE(countersBelow("帖子图片2"), 10);
    shot("circle-posts-without-place");

    // The first post follows the pinned row at once, under a line.
    QList<UQCircleInfoHeaderView*> headers;
    for (QWidget* view : window().findChildren<QWidget*>())
        if (auto* header = dynamic_cast<UQCircleInfoHeaderView*>(view);
            header && header->isVisibleTo(&window()))
            headers << header;
    ASSERT_FALSE(headers.isEmpty());
    const auto* first = *std::ranges::min_element(
        headers, {}, [this](const auto* header) { return header->mapTo(&window(), QPoint()).y(); });
    EXPECT_TRUE(first->topLine->isVisibleTo(first));
    EXPECT_EQ(first->topLine->mapTo(&window(), QPoint()).y(), first->mapTo(&window(), QPoint()).y());

    open(routes::Post{.contentId = 5002, .isFromCircle = true});
    EXPECT_LE(countersBelow("帖子图片2"), 10);
    back();
    open(routes::Post{.contentId = 5002});
    EXPECT_GT(countersBelow("帖子图片2"), 30) << "elsewhere the circle's link stands above them";
}

} // namespace
