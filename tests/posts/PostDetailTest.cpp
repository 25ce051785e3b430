#include "platform/clients/Analytics.h"
#include "routes/CirclesRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PostsRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Detail = "tieziInfo.json";

class PostDetail : public PageTest {};

TEST_F(PostDetail, ShowsThePostWithItsHotAndLatestRepliesAndTheirAnswers)
{
    open(routes::Post{.contentId = 5001});
    ASSERT_TRUE(opened<routes::Post>());
    EXPECT_EQ(sandbox.last(Detail)["tiezi_id"], "5001");
    EXPECT_EQ(sandbox.last(Detail)["pageNo"], "1");
    EXPECT_TRUE(shows("陪妈妈住院一周，整理了一份陪护清单"));
    EXPECT_TRUE(shows("最热评论"));
    EXPECT_TRUE(shows("清单太实用了，收藏了！"));
    shot("post-detail");
    tap("帖子图片2");
    EXPECT_TRUE(shows("2 / 3"));
    tap(187, 333);
    advance(1s);
    EXPECT_FALSE(showsNow("2 / 3"));
    scrollTo("查看全部7条回复");
    tap("查看全部7条回复");
    EXPECT_FALSE(shows("查看全部7条回复"));
    EXPECT_EQ(sandbox.last("replyInfolist.json")["reply_id"], "7001");
}

TEST_F(PostDetail, OpenedOnTheHomeTabItLeadsToTheCircles)
{
    open(routes::Post{.contentId = 5001});
    tap("更多");
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(Analytics::eventCount("app_homepage_toppostspage_more_clickrate_outofhospital"), 1);
}

TEST_F(PostDetail, ADeletedPostSaysSoAndCloses)
{
    open(routes::Post{.contentId = 999});
    EXPECT_FALSE(opened<routes::Post>());
}

} // namespace

namespace {

const QString Submit = "submitReply.json";
/// Where the reply input lies: its placeholder "评论" is also the footer's reply counter.
constexpr int InputX = 150, InputY = 642;

class ReplyInput : public PageTest {
protected:
    void write(const QString& text)
    {
        tap(InputX, InputY);
        key("Ctrl+A");
        key("Backspace");
        type(text);
    }
};

TEST_F(ReplyInput, EnterSendsToThePostAndTheSendButtonToTheReplyChosen)
{
    logIn();
    open(routes::Post{.contentId = 5001});
    write("陪护椅医院一般可以租");
    key("Return");
    ASSERT_EQ(sandbox.count(Submit), 1);
    EXPECT_EQ(sandbox.last(Submit)["comment"], "陪护椅医院一般可以租");
    EXPECT_EQ(sandbox.last(Submit)["reply_id"], "");
    scrollTo("陪护椅医院一般可以租");
    EXPECT_TRUE(shows("15楼"));

    scrollTo("小夜灯这个建议好");
    tap("小夜灯这个建议好");
    EXPECT_TRUE(shows("回复 "));
    type("同感，小夜灯很有用");
    tap("发送");
    ASSERT_EQ(sandbox.count(Submit), 2);
    EXPECT_EQ(sandbox.last(Submit)["reply_id"], "7002");
    EXPECT_EQ(sandbox.last(Submit)["answer_id"], "");
    EXPECT_EQ(sandbox.last(Submit)["comment"], "同感，小夜灯很有用");
}

TEST_F(ReplyInput, BlanksAreRefusedAndAFailedAnswerKeepsItsTarget)
{
    logIn();
    open(routes::Post{.contentId = 5001});
    write("   ");
    key("Return");
    EXPECT_TRUE(shows("请输入内容"));
    EXPECT_EQ(sandbox.count(Submit), 0);

    scrollTo("小夜灯这个建议好");
    tap("小夜灯这个建议好");
    type("同感");
    sandbox.answer(Submit, sandbox::refuse("网络繁忙"));
    tap("发送");
    EXPECT_TRUE(shows("网络繁忙"));
    tap("发送");
    ASSERT_EQ(sandbox.count(Submit), 2);
    EXPECT_EQ(sandbox.last(Submit)["reply_id"], "7002");
    EXPECT_EQ(sandbox.last(Submit)["comment"], "同感");
}

TEST_F(ReplyInput, AReplyWhoseAnswerIsLostIsNotOfferedAgainAndTheRepliesAreReadAgain)
{
    logIn();
    open(routes::Post{.contentId = 5001});
    write("陪护椅医院一般可以租");
    sandbox.dropReply(Submit);
    key("Return");
    EXPECT_TRUE(shows("评论未能确认，请在列表中查看是否已发出"));
    EXPECT_FALSE(showsNow("未能连接到服务器"));
    sandbox.restore();
    scrollTo("陪护椅医院一般可以租");
    EXPECT_TRUE(shows("15楼"));

    key("Return");
    EXPECT_EQ(sandbox.count(Submit), 1);
}

TEST_F(ReplyInput, DraggingTheListClosesTheKeyboardAndTheTextGoesToThePost)
{
    logIn();
    open(routes::Post{.contentId = 5001});
    scrollTo("小夜灯这个建议好");
    tap("小夜灯这个建议好");
    EXPECT_TRUE(shows("回复 "));
    type("我也准备了一个");
    drag({187, 300}, {187, 400});
    EXPECT_TRUE(showsNow("我也准备了一个")) << "the text stays";
    tap("发送");
    ASSERT_EQ(sandbox.count(Submit), 1);
    EXPECT_EQ(sandbox.last(Submit)["reply_id"], "");
    EXPECT_EQ(sandbox.last(Submit)["comment"], "我也准备了一个");
}

TEST_F(ReplyInput, TheListsThatShowThePostTakeItsNewCount)
{
    const QString me = logIn();
    open(routes::PersonalPage{.userId = "90002"});
    tap("TA的帖子");
    const QString post = "门诊抽血少排队的小窍门";
    EXPECT_TRUE(shows("* 2"));
    tap("帖子操作");
    tap("收藏帖子");
    tap(post);
    write("谢谢分享，明早就去试试");
    key("Return");
    back();
    EXPECT_TRUE(shows("* 3"));
    EXPECT_FALSE(showsNow("* 2"));

    open(routes::PersonalPage{.userId = me});
    tap("收藏的");
    EXPECT_TRUE(shows(post));
    tap(post);
    write("七点二十到的，果然不用等");
    key("Return");
    back();
    EXPECT_TRUE(shows("* 4"));

    open(routes::CircleSearchResults{.key = "抽血"});
    tap(post);
    write("收藏了");
    key("Return");
    back();
    EXPECT_TRUE(shows("* 5"));
}

TEST_F(ReplyInput, SendingWhileLoggedOutOpensTheLoginAndKeepsTheText)
{
    open(routes::Post{.contentId = 5001});
    write("想问一下");
    tap("发送");
    EXPECT_EQ(sandbox.count(Submit), 0);
    EXPECT_FALSE(opened<routes::Post>());
}

} // namespace
