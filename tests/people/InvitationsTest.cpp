#include "community/people/messages/UQMsgRecommendHeaderView.h"
#include "community/people/recommendations/UQWriterRecommendVC.h"
#include "community/people/topics/UQMyJoinCell.h"
#include "platform/controls/ImageView.h"
#include "platform/scroll/ListView.h"
#include "routes/CirclesRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PostsRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString InviteList = "getInviteAttentionList.json";
const QString Recommendations = "recommendList.json";
const QString Clear = "delRecommendList.json";

QJsonArray invitations(int count, int from = 1)
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows << QJsonObject{{"tieziId", QString::number(5000 + i)},
                            {"nick_name", "邀请人"},
                            {"content", QString("第%1个邀请").arg(i)},
                            {"circle", "湖滨病友圈"}};
    return rows;
}

class Invitations : public PageTest {};

TEST_F(Invitations, InvitedPostsOpenAndComePageByPage)
{
    const auto post = capture<routes::Post>();
    logIn();
    open(routes::FollowInvitations{});
    EXPECT_TRUE(shows("邀您关注"));
    EXPECT_TRUE(shows("营养师林悦"));
    EXPECT_TRUE(showsNow("营养食疗"));
    shot("follow-invitations");
    tap("营养师林悦");
    EXPECT_TRUE(opened<routes::Post>());
    EXPECT_EQ(post->contentId, 5005);
    back();

    sandbox.answer(InviteList, sandbox::ok(invitations(10)));
    open(routes::FollowInvitations{});
    EXPECT_TRUE(shows("第1个邀请"));
    sandbox.fail(InviteList);
    fetchMore();
    sandbox.answer(InviteList, sandbox::ok(invitations(9, 11)));
    sandbox.clearRequests();
    fetchMore();
    EXPECT_EQ(sandbox.last(InviteList)["pageNo"], "2") << "a failed page is asked for again";
    EXPECT_EQ(list().rowCount(0), 19);
    back();

    sandbox.answer(InviteList, sandbox::ok(QJsonArray()));
    open(routes::FollowInvitations{});
    EXPECT_TRUE(shows("抱歉，暂无相关内容喔"));
}

TEST_F(Invitations, EditorsRecommendationsOpenTheirPostsAndTopicsAndClear)
{
    const auto post = capture<routes::Post>();
    const auto topic = capture<routes::Topic>();
    logIn();
    open(routes::EditorsRecommendations{});
    EXPECT_TRUE(shows("小编推荐"));
    EXPECT_TRUE(shows("@小满的妈妈"));
    EXPECT_TRUE(showsNow("#康复路上#"));
    shot("editors-recommendations");

    tap("@小满的妈妈");
    EXPECT_TRUE(opened<routes::Post>());
    EXPECT_EQ(post->contentId, 5001);
    EXPECT_FALSE(post->countsPageView);
    back();
    tap("#康复路上#");
    EXPECT_TRUE(opened<routes::Topic>());
    EXPECT_EQ(topic->talkingId, 301);
    back();

    tap("清空");
    tap("取消");
    EXPECT_EQ(sandbox.count(Clear), 0);
    sandbox.answer(Clear, sandbox::refuse("清空失败"));
    tap("清空");
    tap("清空小编推荐");
    EXPECT_TRUE(showsNow("@小满的妈妈")) << "a failed clear keeps the list";
    sandbox.restore(Clear);
    tap("清空");
    tap("清空小编推荐");
    EXPECT_TRUE(shows("暂无数据!"));
    EXPECT_FALSE(showsNow("@小满的妈妈"));

    back();
    open(routes::EditorsRecommendations{});
    EXPECT_TRUE(shows("暂无数据!")) << "the server cleared them";
}

TEST(WriterRows, EachKindHasItsHeight)
{
    const auto of = [](const QJsonObject& item) {
        return UQWriterRecommendVC::measured(UQRecommendInfoModel::from(item));
    };
    EXPECT_EQ(of({{"type", 1}, {"tieziInfo", QJsonObject{{"id", ""}}}}).height, 150);
    EXPECT_EQ(of({{"type", 3}}).height, 0);
    const auto empty = of({{"type", "2"}, {"topicInfo", QJsonObject{{"content", ""}}}});
    EXPECT_EQ(empty.contentHeight, 1);
    EXPECT_NEAR(empty.height, (Screen::Width - 40) * 0.5223880597014925 + 115, 0.01);
    const auto longer =
        of({{"type", 2}, {"topicInfo", QJsonObject{{"content", QString("很长的话题介绍").repeated(20)}}}});
    const auto twoLines =
        of({{"type", 2}, {"topicInfo", QJsonObject{{"content", QString("很长的话题介绍").repeated(4)}}}});
    EXPECT_EQ(longer.contentHeight, twoLines.contentHeight) << "the words show at most two lines";
    EXPECT_GT(twoLines.contentHeight, 1 + 13);
}

} // namespace

namespace {

TEST(RecommendHeader, TheBadgeCountsUpToNinetyNine)
{
    using Header = UQMsgRecommendHeaderView;
    EXPECT_TRUE(Header::badgeFor(0).text.isEmpty());
    EXPECT_EQ(Header::badgeFor(7).text, "7");
    EXPECT_EQ(Header::badgeFor(42).text, "42");
    EXPECT_GT(Header::badgeFor(42).width, Header::badgeFor(7).width);
    EXPECT_EQ(Header::badgeFor(100).text, "99+");
    EXPECT_GT(Header::badgeFor(100).width, Header::badgeFor(42).width);
}

} // namespace

namespace {

class TopicRow : public PageTest {};

TEST_F(TopicRow, TheMarkIsRedOnlyForATopicWithNews)
{
    auto* page = push(new Page);
    auto* row = page->add<UQMyJoinCell>({0, 64, Screen::Width, UQMyJoinCell::Height});
    const auto markOf = [row](const QString& sign) {
        UQTopicModel topic;
        topic.title = "术后饮食怎么安排";
        topic.has_red_sign = sign;
        row->setTopic(topic);
        return row->findChild<ImageView*>()->picture().name();
    };
    EXPECT_EQ(markOf("1"), "icon_blue_message");
    for (const QString sign : {"", "0", "2"})
        EXPECT_EQ(markOf(sign), "icon_blue_comments") << sign.toStdString();
    settle();
    EXPECT_TRUE(showsNow("术后饮食怎么安排"));
    shot("topic-row");
}

} // namespace
