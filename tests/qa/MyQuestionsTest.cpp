#include "Common/Notifications.h"
#include "QaViews.h"
#include "qa/mine/UQMyQuestionsCell.h"
#include "qa/mine/UQMyQuestionsView.h"
#include "qa/mine/UQMyQuestionsViewController.h"
#include "qa/replies/UQQAReplyMeCell.h"
#include "routes/QaRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Mine = "my_ask";
const QString Withdraw = "qx_ask.json";
const QString Written = "reply_me.html";
const QString ToMe = "message_talk_reply.json";
const QString Reply = "reply_submit.json";

// The sample account's questions, newest first.
const QString Weaning = "宝宝六个月了，辅食先加米粉还是蛋黄？"; ///< 8122, with two answers
const QString VitaminD = "维生素D需要长期补吗？";               ///< 8112, none

using MyQuestions = PageTest;

TEST_F(MyQuestions, NewAnswersAreMarkedUntilTheQuestionIsOpened)
{
    logIn();
    open(routes::MyQuestions{});
    EXPECT_TRUE(shows("我的互助"));
    EXPECT_TRUE(shows(Weaning));
    EXPECT_TRUE(showsNow("【2条新回答】"));
    EXPECT_TRUE(showsNow("待解决"));
    EXPECT_EQ(sandbox.last(Mine)["id"], "");
    EXPECT_EQ(sandbox.last(Mine)["slide"], "0");
    EXPECT_EQ(sandbox.count(Written), 0) << "the other tab loads when it is first shown";
    shot("my-questions");

    tap(Weaning);
    EXPECT_TRUE(opened<routes::Question>());
    EXPECT_EQ(sandbox.last("talk_Info.json")["source"], "1");
    EXPECT_TRUE(shows("新回答"));
    back();
    settle();
    EXPECT_FALSE(showsNow("【2条新回答】"));
    pullDown();
    EXPECT_FALSE(showsNow("【2条新回答】")) << "the server knows that they were seen";
    const auto marked = texts().count("【1条新回答】");

    tap(Weaning);
    tap("回答是一种美德,说两句吧");
    type("谢谢大家");
    key("Return");
    EXPECT_TRUE(shows("回复成功"));
    back();
    pullDown();
    EXPECT_TRUE(shows(Weaning));
    EXPECT_EQ(texts().count("【1条新回答】"), marked) << "what the asker wrote is no news to them";
}

TEST_F(MyQuestions, ChosenQuestionsAreDeletedTogetherAndLeaveEveryList)
{
    logIn();
    QStringList told;
    Notifications::QADeleteNotice.observe({&owner, [&](const QStringList& ids) { told = ids; }});
    open(routes::MyQuestions{});
    EXPECT_TRUE(shows(VitaminD));

    tap("编辑");
    tap("删除");
    EXPECT_TRUE(shows("请选择要删除的记录"));
    tap(VitaminD);
    tap(Weaning);
    shot("my-questions-editing");
    sandbox.fail(Withdraw);
    tap("删除");
    EXPECT_TRUE(shows("您确定要删除吗"));
    tap("确定");
    EXPECT_TRUE(shows("删除失败"));
    EXPECT_TRUE(told.isEmpty()) << "nothing is told before the server has deleted";
    EXPECT_TRUE(showsNow(VitaminD));

    sandbox.restore();
    tap("删除");
    tap("确定");
    settle();
    EXPECT_EQ(sandbox.last(Withdraw)["title_id"], "8122,8112") << "in the order of the rows";
    EXPECT_EQ(told, QStringList({"8122", "8112"}));
    EXPECT_FALSE(showsNow(VitaminD));
    EXPECT_FALSE(showsNow(Weaning));
    EXPECT_TRUE(showsNow("编辑")) << "editing is over";

    // A message about a deleted question opens on the server's word, and closes.
    open(routes::Question{.id = "8122", .source = 1});
    EXPECT_TRUE(shows("该问答已被删除"));
    settle();
    EXPECT_TRUE(opened<routes::MyQuestions>());
}

TEST_F(MyQuestions, ChoosingAllTurnsTheButtonAround)
{
    logIn();
    open(routes::MyQuestions{});
    EXPECT_TRUE(shows(VitaminD));
    tap("编辑");
    tap("全选");
    EXPECT_TRUE(shows("取消全选"));
    tap("删除");
    EXPECT_TRUE(shows("您确定要全部删除吗"));
    tap("取消");
    tap(VitaminD);
    EXPECT_TRUE(shows("全选"));
    EXPECT_FALSE(showsNow("取消全选"));
}

TEST_F(MyQuestions, ChangingTabEndsEditing)
{
    logIn();
    open(routes::MyQuestions{});
    EXPECT_TRUE(shows(VitaminD));
    tap("编辑");
    tap(VitaminD);
    tap("我回复的");
    EXPECT_TRUE(shows("我一般饭后半小时吃，胃会舒服一些。"));
    EXPECT_FALSE(showsNow("删除"));
    EXPECT_EQ(sandbox.last(Written)["type"], "2");
    EXPECT_EQ(sandbox.last(Written)["pageSize"], "15");
    shot("my-answers");
    tap("我的提问");
    EXPECT_TRUE(shows("编辑"));
    EXPECT_FALSE(showsNow("删除"));
    EXPECT_EQ(sandbox.count(Withdraw), 0);
    EXPECT_EQ(sandbox.count(Mine), 1) << "a tab loads once";
}

TEST_F(MyQuestions, OneQuestionIsDeletedByItsOwnIdOnceTheServerHasDoneIt)
{
    logIn();
    QStringList told;
    Notifications::QADeleteNotice.observe({&owner, [&](const QStringList& ids) { told = ids; }});
    auto* page = push(new UQMyQuestionsViewController);
    page->myQuestionView->refreshView();
    EXPECT_TRUE(shows(VitaminD));

    sandbox.stall(Withdraw);
    page->myQuestionView->deleteByRow(1);
    settle();
    EXPECT_TRUE(told.isEmpty());
    release();
    settle();
    EXPECT_EQ(sandbox.last(Withdraw)["title_id"], "8112");
    EXPECT_EQ(told, QStringList{"8112"});
    EXPECT_FALSE(showsNow(VitaminD));
    EXPECT_TRUE(showsNow(Weaning));
}

using RepliesToMe = PageTest;

TEST_F(RepliesToMe, AReplyIsAnsweredInPlaceAndKeepsItsTextThroughAFailure)
{
    logIn();
    open(routes::AnswersToMe{});
    const QString reply = "同意，饭后吃确实不容易胃疼。";
    EXPECT_TRUE(shows(reply));
    EXPECT_TRUE(showsNow("互助问答消息"));
    EXPECT_TRUE(showsNow("未读"));
    EXPECT_EQ(sandbox.last(ToMe)["pageNo"], "1");
    EXPECT_EQ(sandbox.last(ToMe)["pageSize"], "15");
    shot("replies-to-me");

    auto* button = qaviews::buttonIn<UQQAReplyMeCell>(&window(), reply, {"回复"});
    ASSERT_TRUE(button);
    QPoint centre = qaviews::centreOf(&window(), button);
    tap(centre.x(), centre.y());
    EXPECT_TRUE(shows("回复:过来人老马"));
    type("谢谢 & 一起加油");
    sandbox.fail(Reply);
    key("Return");
    settle();
    EXPECT_FALSE(showsNow("回复:过来人老马"));

    sandbox.restore();
    tap(centre.x(), centre.y());
    EXPECT_TRUE(shows("谢谢 & 一起加油"));
    key("Return");
    EXPECT_TRUE(shows("回复成功"));
    const auto sent = sandbox.last(Reply);
    EXPECT_EQ(sent["comment"], "谢谢 & 一起加油");
    EXPECT_EQ(sent["source"], "1");
    EXPECT_EQ(sent["title_id"], "8116");

    tap(centre.x(), centre.y());
    EXPECT_TRUE(shows("回复:过来人老马"));
    EXPECT_FALSE(showsNow("谢谢 & 一起加油")) << "a sent reply leaves no text";
}

TEST_F(RepliesToMe, ARowOpensItsQuestionAtTheReplyAndADeletedOneTakesNoAnswer)
{
    logIn();
    open(routes::AnswersToMe{});
    const QString reply = "同意，饭后吃确实不容易胃疼。";
    EXPECT_TRUE(shows(reply));
    tap(reply);
    EXPECT_TRUE(opened<routes::Question>());
    EXPECT_FALSE(sandbox.last("talk_Info.json")["reply_id"].isEmpty());
    EXPECT_EQ(sandbox.last("talk_Info.json")["title_id"], "8116");
    back();
    settle();

    Notifications::QADeleteNotice.post({"8116"});
    auto* button = qaviews::buttonIn<UQQAReplyMeCell>(&window(), reply, {"回复"});
    ASSERT_TRUE(button);
    const QPoint centre = qaviews::centreOf(&window(), button);
    tap(centre.x(), centre.y());
    EXPECT_TRUE(shows("问答内容已被删除无法回复"));
}

TEST_F(RepliesToMe, AFailedLoadOffersARetry)
{
    logIn();
    sandbox.fail(ToMe);
    open(routes::AnswersToMe{});
    EXPECT_TRUE(shows("刷新重试"));
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("同意，饭后吃确实不容易胃疼。"));
}

} // namespace
