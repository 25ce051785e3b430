#include "Common/Notifications.h"
#include "Common/cache/LocalData.h"
#include "QaViews.h"
#include "platform/scroll/ListView.h"
#include "qa/detail/UQQuestionsAndAnswersDetailCell.h"
#include "qa/detail/UQQuestionsAndAnswersDetailView.h"
#include "routes/AccountRoutes.h"
#include "routes/QaRoutes.h"
#include "sandbox/server/Backend.h"
#include "support/app/PageTest.h"

namespace {

const QString Detail = "talk_Info.json";
const QString Reply = "reply_submit.json";
const QString Useful = "click_yes";
const QString Adopt = "reply_reward.json";

// Questions of the sample data
const QString OthersQuestion = "8124"; ///< three answers, asked by someone else
const QString MyQuestion = "8122";     ///< two answers, asked by 13800138000

QJsonObject answer(int id, const QString& comment, const QString& userId = "777")
{
    return {{"id", id}, {"user_id", userId}, {"nick_name", QString("答主%1").arg(id)}, {"comment", comment}};
}

/// A question whose first page holds as many answers as it asked for.
QJsonObject fullPage(bool rewardOpen)
{
    QJsonArray answers;
    for (int id = 1; id <= 10; ++id)
        answers << answer(id, QString("第%1个回答").arg(id));
    return {{"code", "0"},
            {"result", QJsonObject{{"id", 500},
                                   {"content", "一页满满的回答"},
                                   {"reply_count", 12},
                                   {"reward_status", rewardOpen ? 1 : 0},
                                   {"replyList", answers}}}};
}

class QuestionDetail : public PageTest {
protected:
    void openQuestion(const QString& id, const QString& lastReplyId = {})
    {
        open(routes::Question{.id = id, .clickFrom = "1", .last_reply_id = lastReplyId});
    }

    /// As the sandbox has them.
    QJsonArray answersTo(const QString& id)
    {
        return sandbox.call("V2.0/helpTalk/talk_Info.json", {{"title_id", id}})["result"]
            .toObject()["replyList"]
            .toArray();
    }

    UQQuestionsAndAnswersDetailView* detailView()
    {
        for (auto* view : qaviews::all<UQQuestionsAndAnswersDetailView>(&window()))
            if (view->isVisible())
                return view;
        throw std::runtime_error("no question shown");
    }

    /// Taps the adopt or reward button of the answer with this text.
    void tapAdoptOf(const QString& comment)
    {
        auto* button =
            qaviews::buttonIn<UQQuestionsAndAnswersDetailCell>(&window(), comment, {"采纳", "打赏"});
        ASSERT_TRUE(button) << "no button to adopt " << comment.toStdString();
        const QPoint centre = qaviews::centreOf(&window(), button);
        tap(centre.x(), centre.y());
    }

    int adoptButtons()
    {
        int count = 0;
        for (auto* cell : qaviews::all<UQQuestionsAndAnswersDetailCell>(&window()))
            for (auto* button : qaviews::all<Button>(cell))
                count += cell->isVisible() && button->isVisible() && button->accessibleName() == "采纳";
        return count;
    }

    void fetchMore()
    {
        detailView()->m_tableView->scrollToBottom(false);
        settle();
        drag({187, 450}, {187, 150});
        settle();
    }
};

TEST_F(QuestionDetail, AQuestionShowsWithItsAnswersAndTheirCount)
{
    openQuestion(OthersQuestion);
    EXPECT_TRUE(shows("血压早上高晚上正常，需要调整吃药时间吗？"));
    EXPECT_TRUE(showsNow("回答 (3)"));
    EXPECT_TRUE(showsNow("慢病管理"));
    EXPECT_TRUE(showsNow("20")) << "the points on offer";
    EXPECT_EQ(sandbox.last(Detail)["id"], "0");
    EXPECT_EQ(sandbox.last(Detail)["title_id"], OthersQuestion);
    EXPECT_EQ(sandbox.last(Detail)["reply_id"], "");
    EXPECT_EQ(sandbox.last(Detail)["source"], "0");
    shot("question");

    // Without an id there is nothing to load.
    open(routes::Question{});
    EXPECT_TRUE(showsNow("互助详情"));
    EXPECT_EQ(sandbox.count(Detail), 1);
}

TEST_F(QuestionDetail, ARenamedUserGoesByTheNewNameInQuestionsAnswersAndReplies)
{
    const QString me = logIn();
    sandbox.withState([&](sandbox::Backend& backend) {
        sandbox::Accounts(backend).update(me, {{"nick_name", "康复中的小王"}});
    });
    // A question of one's own, an answer of one's own, a reply to it, and that reply among those to one.
    open(routes::Question{.id = MyQuestion});
    EXPECT_TRUE(shows("宝宝六个月了，辅食先加米粉还是蛋黄？"));
    EXPECT_TRUE(showsNow("康复中的小王"));
    open(routes::Question{.id = "8116"});
    EXPECT_TRUE(shows("我一般饭后半小时吃，胃会舒服一些。"));
    EXPECT_TRUE(showsNow("康复中的小王"));
    scrollTo("@康复中的小王:同意，饭后吃确实不容易胃疼。");
    open(routes::AnswersToMe{});
    EXPECT_TRUE(shows("同意，饭后吃确实不容易胃疼。"));
    EXPECT_FALSE(showsNow("健康用户8000")) << texts().join(" | ").toStdString();
}

TEST_F(QuestionDetail, NewAnswersComeFirstUntilAPullShowsThemAll)
{
    openQuestion(OthersQuestion, "9002");
    EXPECT_TRUE(shows("新回答"));
    EXPECT_EQ(sandbox.last(Detail)["id"], "9002");
    pullDown();
    EXPECT_TRUE(shows("回答 (3)"));
    EXPECT_EQ(sandbox.last(Detail)["id"], "0");

    open(routes::Question{.id = OthersQuestion, .source = 1, .replyId = 9003});
    EXPECT_EQ(sandbox.last(Detail)["reply_id"], "9003");
    EXPECT_EQ(sandbox.last(Detail)["source"], "1");
}

TEST_F(QuestionDetail, AdoptingTheLastLoadedAnswerKeepsThePagingWhereTheServerLeftIt)
{
    logIn();
    sandbox.answer(Detail, fullPage(true));
    sandbox.answer(Adopt, sandbox::ok());
    openQuestion("500");
    scrollTo("第10个回答");
    tapAdoptOf("第10个回答");
    tap("确定");
    settle();
    EXPECT_EQ(sandbox.last(Adopt)["reply_id"], "10");
    EXPECT_EQ(sandbox.last(Adopt)["title_id"], "500");

    sandbox.answer(Detail, sandbox::ok(QJsonObject{{"id", 500},
                                                   {"reply_count", 12},
                                                   {"replyList", QJsonArray{answer(11, "第11个回答")}}}));
    fetchMore();
    EXPECT_EQ(sandbox.last(Detail)["id"], "10") << "the last answer as served, not the one now last";
    scrollTo("第11个回答");
}

TEST_F(QuestionDetail, TheAskerAdoptsAnAnswerWhichMovesToTheTop)
{
    logIn();
    openQuestion(MyQuestion);
    EXPECT_TRUE(shows("回答 (2)"));
    ASSERT_TRUE(shows("采纳"));
    const QJsonArray answers = answersTo(MyQuestion);
    const QString second = answers[1]["comment"].toString();
    tapAdoptOf(second);
    EXPECT_TRUE(shows("解决问题了吗?确认采纳咯?"));
    tap("确定");
    EXPECT_TRUE(shows("已采纳"));
    EXPECT_EQ(adoptButtons(), 0) << "no other answer can be adopted";
    EXPECT_LT(rectOf(second).top(), rectOf(answers[0]["comment"].toString()).top());
    shot("question-adopted");
}

TEST_F(QuestionDetail, AnAnswerIsMarkedUsefulOnce)
{
    logIn("13900139000");
    openQuestion(OthersQuestion);
    EXPECT_TRUE(shows("回答 (3)"));
    const QString first = rectOf("有用 (").isEmpty() ? QString() : "有用 (";
    ASSERT_FALSE(first.isEmpty());
    tap("有用");
    EXPECT_TRUE(shows("点赞成功"));
    EXPECT_EQ(sandbox.count(Useful), 1);
    tap("有用");
    settle();
    EXPECT_EQ(sandbox.count(Useful), 1) << "a marked answer is not marked again";
}

TEST_F(QuestionDetail, AnAnswerGoesUnderTheOthersAndCountsAtOnce)
{
    logIn("13900139000");
    openQuestion(OthersQuestion);
    EXPECT_TRUE(shows("回答 (3)"));
    tap("回答是一种美德,说两句吧");
    type("早上起床先别急着运动 & 记得量血压=关键+坚持");
    key("Return");
    EXPECT_TRUE(shows("回复成功"));
    EXPECT_EQ(sandbox.last(Reply)["comment"], "早上起床先别急着运动 & 记得量血压=关键+坚持");
    EXPECT_EQ(sandbox.last(Reply)["reply_id"], "");
    EXPECT_EQ(sandbox.last(Reply).method, "POST");
    EXPECT_TRUE(shows("回答 (4)"));
    EXPECT_TRUE(shows("早上起床先别急着运动"));
    EXPECT_EQ(sandbox.count(Detail), 1) << "no reload";
}

TEST_F(QuestionDetail, AnAnswerWhoseReplyIsLostIsNotOfferedAgainAndTheAnswersAreReadAgain)
{
    logIn("13900139000");
    openQuestion(OthersQuestion);
    tap("回答是一种美德,说两句吧");
    type("早上起床先别急着运动");
    sandbox.dropReply(Reply);
    key("Return");
    EXPECT_TRUE(shows("回复未能确认，请在列表中查看是否已发出"));
    EXPECT_FALSE(showsNow("回复成功"));
    sandbox.restore();
    EXPECT_TRUE(shows("早上起床先别急着运动"));
    EXPECT_TRUE(shows("回答 (4)"));
    EXPECT_EQ(sandbox.count(Reply), 1);
}

TEST_F(QuestionDetail, AReplyTooSoonKeepsItsText)
{
    logIn("13900139000");
    sandbox.answer(Reply, sandbox::refuse("太快了", "20031"));
    openQuestion(OthersQuestion);
    tap("回答是一种美德,说两句吧");
    type(QString("再说一句，").repeated(30));
    shot("question-replying");
    key("Return");
    EXPECT_TRUE(shows("您的回复过于频繁,请稍后再试"));
    EXPECT_TRUE(showsNow("再说一句，再说一句"));
    EXPECT_EQ(sandbox.last(Reply)["comment"], QString("再说一句，").repeated(30));
}

TEST_F(QuestionDetail, AReplyToAnAnswerKeepsItsDraftAndItsAnswerThroughARefresh)
{
    logIn("13900139000");
    openQuestion(OthersQuestion);
    const QJsonArray answers = answersTo(OthersQuestion);
    const QString target = answers[1]["comment"].toString();
    const QString targetId = QString::number(answers[1]["id"].toInteger());
    const QString name = answers[1]["nick_name"].toString();

    tap(target);
    EXPECT_TRUE(shows("回复:" + name));
    type("请问要吃多久");
    back(); // the keyboard goes first
    back();
    settle();
    EXPECT_EQ(PublicConfig::getQaStringByReplyId(targetId), "请问要吃多久");

    openQuestion(OthersQuestion);
    tap(target);
    EXPECT_TRUE(shows("请问要吃多久"));
    // A refresh that moves the rows keeps the reply going to its answer.
    sandbox.answer(Detail, sandbox::ok(QJsonObject{{"id", OthersQuestion.toInt()},
                                                   {"replyList", QJsonArray{answer(1, "一个新来的回答")}}}));
    detailView()->refreshView();
    settle();
    sandbox.restore();
    tap("请问要吃多久");
    key("Return");
    EXPECT_TRUE(shows("回复成功"));
    EXPECT_EQ(sandbox.last(Reply)["reply_id"], targetId);
    EXPECT_EQ(PublicConfig::getQaStringByReplyId(targetId), "");
}

TEST_F(QuestionDetail, OnesOwnAnswerIsNoReplyTarget)
{
    const QString me = logIn("13900139000");
    sandbox.answer(Detail, sandbox::ok(QJsonObject{
                               {"id", 600}, {"replyList", QJsonArray{answer(1, "我自己的回答", me)}}}));
    openQuestion("600");
    tap("我自己的回答");
    settle();
    EXPECT_FALSE(showsNow("回复:"));
    EXPECT_EQ(detailView()->replyTarget(), "");
}

TEST_F(QuestionDetail, TypingAsAVisitorAsksForALogin)
{
    openQuestion(OthersQuestion);
    tap("回答是一种美德,说两句吧");
    settle();
    EXPECT_TRUE(opened<routes::PromptLogin>());
}

TEST_F(QuestionDetail, ADeletedQuestionSaysSoTellsTheListsAndCloses)
{
    QStringList told;
    Notifications::QADeleteNotice.observe({&owner, [&](const QStringList& ids) { told = ids; }});
    sandbox.answer(Detail, sandbox::refuse("该问答已被删除", "20037"));
    open(routes::Questions{.clickFrom = "0"});
    openQuestion("8101");
    EXPECT_TRUE(shows("该问答已被删除"));
    settle();
    EXPECT_EQ(told, QStringList{"8101"});
    EXPECT_TRUE(opened<routes::Questions>());
}

TEST_F(QuestionDetail, AFailedLoadOffersARetry)
{
    sandbox.fail(Detail);
    openQuestion(OthersQuestion);
    EXPECT_TRUE(shows("刷新重试"));
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("回答 (3)"));
}

TEST_F(QuestionDetail, MoreLeadsToAllQuestions)
{
    open(routes::Question{.id = OthersQuestion, .clickFrom = "0", .showRightMoreBtn = true});
    tap("更多");
    settle();
    EXPECT_TRUE(opened<routes::Questions>());
    EXPECT_EQ(depth(), 1);
}

} // namespace
