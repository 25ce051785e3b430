#include "Common/Notifications.h"
#include "routes/PeopleRoutes.h"
#include "routes/PostsRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Received = "sendMyList.json";
const QString Sent = "myReplyList.json";
const QString Answer = "submitReply.json";
const QString ClearMark = "delTieziRed.json";

class MyMessages : public PageTest {
protected:
    void openPage()
    {
        logIn();
        open(routes::MyPostMessages{});
    }

    void answerFirst(const QString& text)
    {
        tap("回复");
        type(text);
        key("Return");
        settle();
    }
};

TEST_F(MyMessages, AnAnswerInPlaceClearsBothDotsAndIsAmongTheSentOnes)
{
    openPage();
    EXPECT_TRUE(shows("我的消息"));
    EXPECT_TRUE(shows("护士站可以借，晚上八点以后去登记就行。"));
    EXPECT_TRUE(showsNow("回复我的:请问陪护椅晚上能借到吗？"));
    EXPECT_TRUE(showsNow("未读消息")) << "the tab's dot";
    shot("my-messages-received");

    answerFirst("在超市买的，带防滑底的那种。");
    EXPECT_EQ(sandbox.count(Answer), 1);
    const auto answer = sandbox.last(Answer);
    EXPECT_EQ(answer["re_user_id"], "90003");
    EXPECT_EQ(answer["tiezi_id"], "5001");
    EXPECT_EQ(answer["reply_id"], "7003");
    EXPECT_EQ(answer["answer_id"], "8003");
    EXPECT_EQ(answer["comment"], "在超市买的，带防滑底的那种。");
    EXPECT_EQ(sandbox.last(ClearMark)["reply_id"], "7003");
    EXPECT_TRUE(shows("回复成功"));
    EXPECT_FALSE(showsNow("未读消息")) << "nothing is unread any more";
    EXPECT_FALSE(showsNow("回复内容")) << "the bar has gone with the keyboard";

    tap("我发出的");
    EXPECT_TRUE(shows("在超市买的，带防滑底的那种。"));
    EXPECT_TRUE(showsNow("我回复了:控糖的阿琳"));
    shot("my-messages-sent");

    sandbox.clearRequests();
    tap("我收到的");
    EXPECT_EQ(sandbox.count(Received), 0) << "each list loads when first shown";
}

TEST_F(MyMessages, TheAnswerGoesToItsMessageWhateverTheListDidMeanwhile)
{
    openPage();
    EXPECT_TRUE(shows("护士站可以借，晚上八点以后去登记就行。"));
    tap("回复");
    // Joining a circle elsewhere reloads the list, whose first row is now another message.
    sandbox.answer(Received, sandbox::ok(QJsonArray{QJsonObject{{"reply_id", "7101"},
                                                                {"answer_id", "0"},
                                                                {"user_id", "90002"},
                                                                {"nick_name", "西湖边的老周"},
                                                                {"tiezi_id", "5002"},
                                                                {"comment", "另一条消息"},
                                                                {"ismytype", 1}}}));
    Notifications::DidJoinOrQuitCircle.post();
    settle();
    EXPECT_TRUE(shows("另一条消息"));

    sandbox.stall(Answer);
    type("谢谢");
    shot("my-messages-answering");
    key("Return");
    key("Return");
    settle();
    EXPECT_EQ(sandbox.count(Answer), 1) << "Return waits for the send under way";
    EXPECT_EQ(sandbox.last(Answer)["re_user_id"], "90003");
    EXPECT_EQ(sandbox.last(Answer)["reply_id"], "7003");
    sandbox.release(Answer);
    settle();
    EXPECT_TRUE(shows("回复成功"));
}

TEST_F(MyMessages, AFailedAnswerKeepsTheBarAndARowOpensItsPost)
{
    openPage();
    EXPECT_TRUE(shows("护士站可以借，晚上八点以后去登记就行。"));
    sandbox.answer(Answer, sandbox::refuse("回复太频繁"));
    answerFirst("好的");
    EXPECT_TRUE(shows("回复太频繁"));
    EXPECT_TRUE(showsNow("好的")) << "the text stays for another try";
    EXPECT_EQ(sandbox.count(ClearMark), 0);

    sandbox.answer(Received, sandbox::ok(QJsonArray()));
    sandbox.answer(Sent, sandbox::ok(QJsonArray()));
    open(routes::MyPostMessages{});
    EXPECT_TRUE(shows("暂无我收到的消息"));
    tap("我发出的");
    EXPECT_TRUE(shows("暂无我发出的消息"));
}

TEST_F(MyMessages, OpeningAReceivedReplyClearsItsMarkEvenWhenItShowsNone)
{
    openPage();
    tap("刚开始可以每天两千步，一周加五百，不舒服就停。");
    EXPECT_TRUE(opened<routes::Post>());
    EXPECT_EQ(sandbox.last(ClearMark)["reply_id"], "7101");
}

} // namespace
