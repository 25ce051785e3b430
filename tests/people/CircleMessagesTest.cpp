#include "api/CirclePostCalls.h"
#include "community/people/messages/UQCircleMessageFooterView.h"
#include "platform/scroll/ListView.h"
#include "routes/PeopleRoutes.h"
#include "routes/PostsRoutes.h"
#include "sandbox/server/Backend.h"
#include "services/UQRemoteNotificationManager.h"
#include "support/app/PageTest.h"
#include "ui/Theme.h"

namespace {

using List = routes::CircleMessages::List;

const QString Received = "mineBeiReplyList.json";
const QString Written = "mineReplyList.json";

QJsonObject message(int id, const QString& comment, const QString& reNickName = {})
{
    return {{"reply_id", id},
            {"user_id", 42},
            {"nick_name", "写信的人"},
            {"re_nick_name", reNickName},
            {"comment", comment},
            {"tzinfo", QJsonObject{{"tiezi_id", 500 + id}, {"nick_name", "楼主"}, {"content", "帖子正文"}}}};
}

QJsonArray messages(int count, int from = 1)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows << message(from + i, QString("第%1条消息").arg(from + i));
    return rows;
}

class CircleMessages : public PageTest {
protected:
    void openList(List list) { open(routes::CircleMessages{.flag = list, .title = "健康圈消息"}); }
};

TEST_F(CircleMessages, RepliesToMeOpenTheWriterTheAnswerAndThePost)
{
    const auto person = capture<routes::PersonalPage>();
    const auto answer = capture<routes::ReplyToMessage>();
    const auto post = capture<routes::Post>();
    const QString me = logIn();
    // The messages call the user by the name that the user goes by now.
    sandbox.withState([&](sandbox::Backend& backend) {
        sandbox::Accounts(backend).update(me, {{"nick_name", "康复中的小王"}});
    });
    openList(List::RepliesToMe);
    EXPECT_TRUE(shows("健康圈消息"));
    EXPECT_TRUE(shows("每天六千步我坚持了一年"));
    EXPECT_TRUE(shows("@康复中的小王:恭喜！想问问晚饭后散步有什么讲究吗？"));
    EXPECT_TRUE(shows("回复@康复中的小王:饭后半小时再出门，走四十分钟左右，别空腹走。"));
    // Each message sums up its post as the post stands: its author and its title.
    EXPECT_TRUE(shows("@控糖的阿琳"));
    EXPECT_TRUE(shows("糖化终于降到 6.5"));
    EXPECT_TRUE(shows("继续回复"));
    shot("circle-messages-received");

    tap("控糖的阿琳");
    EXPECT_TRUE(opened<routes::PersonalPage>());
    EXPECT_EQ(person->userId, "90003");
    back();

    tap("继续回复");
    EXPECT_TRUE(opened<routes::ReplyToMessage>());
    EXPECT_EQ(answer->tieziId, 5012);
    EXPECT_EQ(answer->replyId, 7102);
    EXPECT_EQ(answer->answerId, 8102);
    EXPECT_EQ(answer->userId, "90003");
    EXPECT_EQ(answer->nickName, "控糖的阿琳");

    sandbox.clearRequests();
    back();
    EXPECT_EQ(sandbox.count(Received), 1) << "coming back shows what the answer changed";
    EXPECT_EQ(sandbox.last(Received)["pageNo"], "1");

    tap("支架术后满一年");
    EXPECT_TRUE(opened<routes::Post>());
    EXPECT_EQ(post->contentId, 5002);
    EXPECT_FALSE(post->countsPageView);
    back();

    scrollTo("待产包清单分享");
    EXPECT_TRUE(showsNow("@等一只小老虎"));
}

TEST_F(CircleMessages, MyRepliesHaveNoAnswerButtonAndSayWhenThereAreNone)
{
    const QString userId = logIn();
    openList(List::MyReplies);
    EXPECT_TRUE(shows("加油！术后一年能走六千步已经很棒了。"));
    EXPECT_FALSE(showsNow("回复"));
    EXPECT_EQ(sandbox.last(Written)["re_user_id"], userId);
    EXPECT_EQ(sandbox.last(Written)["status"], "0");
    shot("circle-messages-written");
    back();

    sandbox.answer(Written, sandbox::ok(QJsonArray()));
    openList(List::MyReplies);
    EXPECT_TRUE(shows("暂无数据!"));
    back();

    sandbox.answer(Received, sandbox::ok(QJsonArray()));
    openList(List::RepliesToMe);
    EXPECT_FALSE(showsNow("暂无数据!")) << "this list stays blank";
}

TEST_F(CircleMessages, AFailedPageIsAskedForAgainAndAShortPageEndsTheList)
{
    logIn();
    sandbox.answer(Received, sandbox::ok(messages(10)));
    openList(List::RepliesToMe);
    EXPECT_TRUE(shows("第1条消息"));

    sandbox.answer(Received, sandbox::refuse("服务繁忙"));
    fetchMore();
    EXPECT_EQ(sandbox.last(Received)["pageNo"], "2");
    EXPECT_FALSE(showsNow("服务繁忙")) << "these lists fail without a word";
    EXPECT_EQ(list().rowCount(0), 10);

    sandbox.answer(Received, sandbox::ok(messages(9, 11)));
    sandbox.clearRequests();
    fetchMore();
    EXPECT_EQ(sandbox.last(Received)["pageNo"], "2") << "no page is lost";
    EXPECT_EQ(list().rowCount(0), 19);

    sandbox.clearRequests();
    fetchMore();
    EXPECT_EQ(sandbox.count(Received), 0) << "a page of nine was the last";

    sandbox.answer(Received, sandbox::ok(messages(3)));
    list().scrollTo({0, 0}, false);
    settle();
    pullDown();
    settle();
    EXPECT_EQ(list().rowCount(0), 3);
}

TEST_F(CircleMessages, APushOpensBothListsUnderTabsAndEachLoadsWhenFirstShown)
{
    const auto answer = capture<routes::ReplyToMessage>();
    logIn();
    QJsonObject unanswered = message(1, "孩子发烧几天了？");
    sandbox.answer(Received, sandbox::ok(QJsonArray{unanswered}));
    UQRemoteNotificationManager::pushViewNav(nullptr, PushMessage::of({{"type", "16"}}));
    settle();
    EXPECT_TRUE(opened<routes::CircleMessageGroups>());
    EXPECT_TRUE(shows("孩子发烧几天了？"));
    EXPECT_EQ(sandbox.count(Written), 0) << "the second list waits for its tab";
    shot("circle-message-groups");

    tap("我回复的");
    EXPECT_TRUE(shows("加油！术后一年能走六千步已经很棒了。"));
    EXPECT_FALSE(showsNow("孩子发烧几天了？"));
    tap("回复我的");
    tap("我回复的");
    tap("回复我的");
    EXPECT_EQ(sandbox.count(Written), 1);
    EXPECT_EQ(sandbox.count(Received), 1) << "switching tabs loads nothing";

    tap("回复");
    EXPECT_TRUE(opened<routes::ReplyToMessage>());
    EXPECT_EQ(answer->replyId, 1);
    unanswered["isChange"] = 1;
    sandbox.answer(Received, sandbox::ok(QJsonArray{unanswered}));
    back();
    EXPECT_TRUE(shows("继续回复"));
    EXPECT_EQ(sandbox.count(Written), 2) << "both lists show what changed meanwhile";
}

TEST_F(CircleMessages, AMessageAnsweredFromTheMessagesPageSaysSoAfterwards)
{
    const auto answer = capture<routes::ReplyToMessage>();
    logIn();
    openList(List::RepliesToMe);
    EXPECT_TRUE(shows("每天六千步我坚持了一年"));
    tap("回复");
    ASSERT_TRUE(opened<routes::ReplyToMessage>());
    // What the reply page sends for a message.
    UQHealthVCRequest::submitReply({{"re_user_id", answer->userId},
                                    {"tiezi_id", answer->tieziId},
                                    {"comment", "谢谢分享"},
                                    {"reply_id", answer->replyId},
                                    {"answer_id", answer->answerId},
                                    {"re_nick_name", answer->nickName},
                                    {"from", "1"}},
                                   {}, {});
    settle();
    back();
    EXPECT_TRUE(shows("每天六千步我坚持了一年"));
    EXPECT_EQ(texts().count("继续回复"), 2) << "the answered one and the one answered before";
    back();

    openList(List::MyReplies);
    EXPECT_TRUE(shows("谢谢分享")) << "what one wrote is among one's replies";
    EXPECT_TRUE(showsNow("加油！术后一年能走六千步已经很棒了。"));
}

TEST(CircleMessageHeights, AQuoteIsCutToTwoLinesAndTheReplyLineIsNot)
{
    const qreal line = textHeight("你", Theme::LeadSize, Screen::Width - 20);
    const QString longText = QString("很长的一段话").repeated(40);

    UQHealthCircleMsgModel toPost = UQHealthCircleMsgModel::from(message(1, "短评"));
    const auto postRows = UQCircleMessageFooterView::heightsOf(toPost, Theme::HeadingSize);
    EXPECT_EQ(postRows.row2, 0);
    EXPECT_EQ(UQCircleMessageFooterView::heightFor(postRows), postRows.row1 + 85);

    QJsonObject quoting = message(2, longText, "阿琳");
    QJsonObject post = quoting["tzinfo"].toObject();
    post["ansList"] = QJsonArray{QJsonObject{{"nick_name", "阿琳"}, {"answer", longText}}};
    quoting["tzinfo"] = post;
    const auto replyRows = UQCircleMessageFooterView::heightsOf(UQHealthCircleMsgModel::from(quoting), 16);
    EXPECT_NEAR(replyRows.row1, 2 * line + 21, 0.01);
    EXPECT_GT(replyRows.row2, 4 * line + 21);
}

TEST(CircleMessageRecords, OnlyASingleQuotedReplyIsKept)
{
    for (const int count : {0, 1, 2}) {
        QJsonArray quoted;
        for (int i = 0; i < count; ++i)
            quoted << QJsonObject{{"nick_name", "甲"}, {"answer", "早日康复"}};
        QJsonObject row = message(1, "谢谢", "甲");
        row["tzinfo"] = QJsonObject{{"tiezi_id", 9}, {"ansList", quoted}};
        EXPECT_EQ(UQHealthCircleMsgModel::from(row).tieZiInfo.answerInfo.has_value(), count == 1) << count;
    }
    EXPECT_EQ(UQHealthCircleMsgModel::from(message(1, "谢谢")).userId, "42");
    EXPECT_EQ(UQHealthCircleMsgModel::from(QJsonObject{}).tieZiInfo.tieziId, 0);
}

} // namespace
