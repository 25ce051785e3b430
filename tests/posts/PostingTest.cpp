#include "Common/identity/ZVCommonTool.h"
#include "platform/pages/Window.h"
#include "routes/CirclesRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PostsRoutes.h"
#include "sandbox/server/Request.h"
#include "support/app/PageTest.h"

#include <QApplication>
#include <QClipboard>

namespace {

const QString Submit = "submitTieZi.json";
const QString Upload = "helpTalk/uploadImg.html";
const QString Content = "分享你的经验和感受，至少5个字";

class Posting : public PageTest {
protected:
    void writeInCircle()
    {
        // In the partner hospital, whose name is the place of the post.
        ZVCommonTool::setAPModel(QJsonObject{{"ap_sn", "600057100001"}});
        logIn();
        open(routes::Post{.contentId = 5001});
        open(routes::NewPost{.circleId = 209, .circleName = "陪护家属"});
        type("请输入标题（选填）", "陪护第一周的心得");
        type(Content, "带上长充电线和小夜灯，护士站的热水随时可以打。");
    }
};

TEST_F(Posting, APostWithPicturesIsPublishedAndTakesThePagesPlace)
{
    writeInCircle();
    EXPECT_TRUE(shows("陪护家属"));
    EXPECT_TRUE(shows("杭州湖滨医院"));
    choosePhotos({"照片1", "照片2", "照片3"});
    ASSERT_TRUE(shows("图片3"));
    shot("new-post");

    tap("图片1");
    EXPECT_TRUE(shows("1 / 3"));
    drag({300, 400}, {50, 400});
    EXPECT_TRUE(shows("2 / 3"));
    tap("删除");
    tap("删除图片");
    EXPECT_TRUE(shows("2 / 2"));
    shot("new-post-preview");
    back();
    EXPECT_FALSE(showsNow("图片3"));

    tap("发布");
    ASSERT_TRUE(opened<routes::Post>());
    EXPECT_EQ(sandbox.count(Upload), 2);
    const auto sent = sandbox.last(Submit);
    EXPECT_EQ(sent["type_id"], "209");
    EXPECT_EQ(sent["title"], "陪护第一周的心得");
    EXPECT_EQ(sent["address"], "杭州湖滨医院");
    EXPECT_EQ(sent["img_urls"].split(',').size(), 2);
    EXPECT_TRUE(shows("陪护第一周的心得"));
    EXPECT_TRUE(shows("帖子图片2"));
    EXPECT_FALSE(showsNow("帖子图片3"));
    back();
    EXPECT_TRUE(shows("陪妈妈住院一周，整理了一份陪护清单"));
    EXPECT_EQ(depth(), 1);
}

TEST_F(Posting, APostWhoseAnswerIsLostIsUnconfirmedAndNotPostedTwice)
{
    writeInCircle();
    sandbox.stall(Submit);
    sandbox.dropReply(Submit);
    tap("发布");
    // Meanwhile the page stays, and a second tap posts nothing.
    back();
    EXPECT_TRUE(opened<routes::NewPost>());
    tap("发布");
    release();
    EXPECT_TRUE(shows("发帖未能确认"));
    EXPECT_FALSE(showsNow("未能连接到服务器"));
    shot("post-unconfirmed");
    EXPECT_FALSE(canTap("发布"));
    EXPECT_EQ(sandbox.count(Submit), 1);

    sandbox.restore();
    tap("查看我的帖子");
    EXPECT_TRUE(opened<routes::PersonalPage>());
    EXPECT_FALSE(opened<routes::NewPost>());
    // The post went up, once.
    tap("发表的");
    EXPECT_TRUE(shows("陪护第一周的心得"));
}

TEST_F(Posting, AFailedUploadStopsTheAttemptAndKeepsTheForm)
{
    writeInCircle();
    choosePhotos({"照片1", "照片2"});
    int uploads = 0;
    sandbox.answerWith(Upload, [&](sandbox::Request& r) {
        if (++uploads == 2)
            return sandbox::refuse("图片格式不支持");
        return sandbox::ok(r.address() + "/uploads/1");
    });
    tap("发布");
    EXPECT_TRUE(shows("图片格式不支持"));
    EXPECT_EQ(sandbox.count(Submit), 0);
    ASSERT_TRUE(opened<routes::NewPost>());
    EXPECT_TRUE(shows("图片2"));

    sandbox.restore(Upload);
    tap("发布");
    EXPECT_TRUE(opened<routes::Post>());
    EXPECT_EQ(sandbox.count(Submit), 1);
}

TEST_F(Posting, TheLateRepliesOfAFailedAttemptPublishNothing)
{
    writeInCircle();
    choosePhotos({"照片1", "照片2"});
    int uploads = 0;
    sandbox.answerWith(Upload, [&](sandbox::Request& r) {
        return ++uploads == 1 ? sandbox::refuse("网络不稳定") : sandbox::ok(r.address() + "/uploads/1");
    });
    sandbox.stallNext(Upload);
    tap("发布");
    EXPECT_TRUE(shows("网络不稳定"));
    tap("图片2");
    tap("删除");
    tap("删除图片");
    sandbox.release(Upload);
    settle();
    EXPECT_EQ(sandbox.count(Submit), 0);
    EXPECT_FALSE(opened<routes::Post>());
}

TEST_F(Posting, TheRulesOfTheTitleTextAndCircle)
{
    logIn();
    open(routes::NewPost{});
    type(Content, "四个字啊");
    EXPECT_FALSE(canTap("发布"));
    type(Content, "五个字了啊");
    type("请输入标题（选填）", QString(31, u'标'));
    tap("发布");
    EXPECT_TRUE(shows("标题不能超过30个字哦"));
    type(QString(30, u'标'), QString(30, u'题'));
    tap("发布");
    EXPECT_TRUE(shows("请选择圈子"));
    EXPECT_EQ(sandbox.count(Submit), 0);
}

TEST_F(Posting, LengthsCountTheCharactersThatShow)
{
    logIn();
    open(routes::NewPost{.circleId = 201, .circleName = "湖滨病友圈"});
    const QString zeroWidth(6, QChar(0x200B));
    type(Content, zeroWidth);
    EXPECT_FALSE(canTap("发布"));
    const QString thumbs = QString::fromUtf8("👍").repeated(4);
    type(Content, thumbs);
    EXPECT_FALSE(canTap("发布"));
    type(thumbs, thumbs + QString::fromUtf8("👍"));
    // Sixteen emoji are sixteen characters of a title, not thirty-two.
    const QString title = QString::fromUtf8("🌸").repeated(16);
    type("请输入标题（选填）", title + zeroWidth);
    tap("发布");
    ASSERT_TRUE(opened<routes::Post>());
    EXPECT_EQ(sandbox.last(Submit)["title"], title);
    EXPECT_EQ(sandbox.last(Submit)["content"], thumbs + QString::fromUtf8("👍"));
}

TEST_F(Posting, TheFieldsTakeNoMoreThanTheServersForm)
{
    logIn();
    open(routes::NewPost{.circleId = 201, .circleName = "湖滨病友圈"});
    // Pasted, as a text this long would come.
    tap(Content);
    QApplication::clipboard()->setText(QString(6000, u'字'));
    key("Ctrl+V");
    tap("请输入标题（选填）");
    QApplication::clipboard()->setText(QString(300, u'标'));
    key("Ctrl+V");
    tap("发布");
    EXPECT_TRUE(shows("标题不能超过30个字哦"));
    type(QString(200, u'标'), "出院");
    tap("发布");
    ASSERT_TRUE(opened<routes::Post>());
    EXPECT_EQ(sandbox.last(Submit)["content"], QString(5000, u'字'));
}

TEST_F(Posting, TheCirclePickerComesFirstAndPicksOnACopy)
{
    logIn();
    open(routes::NewPost{.picksCircleFirst = true});
    EXPECT_TRUE(routes::isOnTop<routes::NewPost>());
    tap("湖滨病友圈");
    tap("确定");
    EXPECT_TRUE(canTap("选择圈子"));
    EXPECT_TRUE(shows("湖滨病友圈"));
    tap("选择圈子");
    tap("糖友之家");
    tap("确定");
    EXPECT_TRUE(routes::isOnTop<routes::NewPost>());
    EXPECT_TRUE(shows("糖友之家"));
    type(Content, "第一次在这里发帖，请多关照。");
    tap("发布");
    ASSERT_TRUE(opened<routes::Post>());
    EXPECT_EQ(sandbox.last(Submit)["type_id"], "202");
}

TEST_F(Posting, ACirclePickedUnderAllCirclesLeavesBothPickersForThePost)
{
    logIn();
    open(routes::NewPost{.picksCircleFirst = true});
    EXPECT_TRUE(canTap("返回"));
    tap("更多圈子");
    EXPECT_TRUE(shows("全部圈子"));
    EXPECT_TRUE(canTap("返回"));
    tap("湖滨病友圈");
    tap("确定");
    settle();
    EXPECT_EQ(Window::current().frontPage(), Window::current().rootPage());
    EXPECT_TRUE(routes::isOnTop<routes::NewPost>());
    EXPECT_TRUE(shows("湖滨病友圈"));
    EXPECT_FALSE(showsNow("全部圈子"));
}

TEST_F(Posting, AOneLineTitleKeepsItsRoomAndOnlyAWrappingOneMovesUp)
{
    logIn();
    open(routes::NewPost{.circleId = 201});
    type("请输入标题（选填）", "出院小结");
    const int oneLine = rectOf("出院小结").top();
    const QString twoLines(26, u'标');
    type("出院小结", twoLines);
    EXPECT_EQ(rectOf(twoLines.left(5)).top(), oneLine - 9);
    type(twoLines, "出院");
    EXPECT_EQ(rectOf("出院").top(), oneLine);
}

TEST_F(Posting, ATopicPostBeginsWithItsNameWhichCannotBeTakenAway)
{
    logIn();
    open(routes::NewPost{.circleId = 209, .talkingId = 31, .talkingName = "陪护"});
    EXPECT_TRUE(shows("参与话题"));
    EXPECT_TRUE(shows("#陪护#"));
    shot("new-topic-post");
    tap("#陪护#");
    key("Ctrl+A");
    key("Backspace");
    EXPECT_TRUE(shows("#陪护#"));
    key("End");
    type("一二三四五");
    EXPECT_FALSE(canTap("发布"));
    type("六");
    tap("发布");
    ASSERT_TRUE(opened<routes::Post>());
    EXPECT_EQ(sandbox.last(Submit)["content"], "#陪护#一二三四五六");
    EXPECT_EQ(sandbox.last(Submit)["topic_id"], "31");
    EXPECT_EQ(sandbox.last(Submit)["title"], "");
}

TEST_F(Posting, TheCursorIsKeptBehindTheTopicWheneverItMoves)
{
    logIn();
    open(routes::NewPost{.circleId = 209, .talkingId = 31, .talkingName = "陪护"});
    tap("#陪护#");
    key("End");
    type("一二三四五六");
    for (const char* move : {"Home", "Ctrl+Home", "Up"}) {
        key(move);
        advance(100ms);
        type("好");
    }
    tap("发布");
    ASSERT_TRUE(opened<routes::Post>());
    EXPECT_EQ(sandbox.last(Submit)["content"], "#陪护#好好好一二三四五六");
}

TEST_F(Posting, ATapAnywhereInTheTextStartsWritingAtItsEnd)
{
    logIn();
    open(routes::NewPost{.circleId = 209, .talkingId = 31, .talkingName = "陪护"});
    // Well below the prefix, the only line of the text.
    tap(187, Screen::NavBarHeight + 200);
    type("夜里陪护也要睡好");
    tap("发布");
    ASSERT_TRUE(opened<routes::Post>());
    EXPECT_EQ(sandbox.last(Submit)["content"], "#陪护#夜里陪护也要睡好");
}

TEST_F(Posting, OutsideATopicTheWholeFieldTakesATapToo)
{
    logIn();
    open(routes::NewPost{.circleId = 209});
    tap(187, Screen::NavBarHeight + 45 + 150);
    type("第一行");
    key("Return");
    type("第二行写在后面");
    tap(300, Screen::NavBarHeight + 45 + 180);
    type("。");
    tap("发布");
    ASSERT_TRUE(opened<routes::Post>());
    EXPECT_EQ(sandbox.last(Submit)["content"], "第一行\n第二行写在后面。");
}

} // namespace

namespace {

const QString Reply = "submitReply.json";

class ReplyPage : public PageTest {};

TEST_F(ReplyPage, AnAnswerToACircleMessageLandsUnderItsPost)
{
    logIn();
    open(routes::ReplyToMessage{.tieziId = 5001,
                                .replyId = 7002,
                                .userId = "90003",
                                .nickName = "控糖的阿琳",
                                .isFromMessageVC = true});
    EXPECT_TRUE(shows("回复评论"));
    type("回复 控糖的阿琳", "   ");
    EXPECT_FALSE(canTap("发布"));
    type("谢谢建议，我明天就试试");
    tap("发布");
    EXPECT_TRUE(shows("回复成功"));
    EXPECT_EQ(depth(), 0);
    const auto sent = sandbox.last(Reply);
    EXPECT_EQ(sent["tiezi_id"], "5001");
    EXPECT_EQ(sent["reply_id"], "7002");
    EXPECT_EQ(sent["re_user_id"], "90003");
    EXPECT_EQ(sent["from"], "1");
    EXPECT_EQ(sent["comment"], "谢谢建议，我明天就试试");

    open(routes::Post{.contentId = 5001});
    scrollTo("谢谢建议，我明天就试试");
}

TEST_F(ReplyPage, AFailedSendKeepsTheTextAndWithoutAMessageNothingIsSent)
{
    logIn();
    open(routes::ReplyToMessage{.tieziId = 2, .replyId = 7102, .userId = "90003", .nickName = "控糖的阿琳"});
    type("回复 控糖的阿琳", "好的");
    sandbox.answer(Reply, sandbox::refuse("系统繁忙"));
    tap("发布");
    EXPECT_TRUE(shows("发送失败"));
    EXPECT_TRUE(opened<routes::ReplyToMessage>());
    EXPECT_TRUE(shows("好的"));
    EXPECT_FALSE(sandbox.last(Reply).has("from"));
    back();

    sandbox.clearRequests();
    open(routes::ReplyToMessage{});
    type("写下你的回复", "好的");
    tap("发布");
    EXPECT_EQ(sandbox.count(Reply), 0);
    EXPECT_TRUE(opened<routes::ReplyToMessage>());
}

} // namespace
