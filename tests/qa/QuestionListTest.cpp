#include "Common/Notifications.h"
#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "platform/clients/Analytics.h"
#include "qa/main/UQQuestionsAndAnswersMainVC.h"
#include "qa/tags/QuestionTags.h"
#include "routes/AccountRoutes.h"
#include "routes/QaRoutes.h"
#include "services/PublicStatistics.h"
#include "support/app/PageTest.h"
#include "ui/bars/FilterSelection.h"

namespace {

const QString Tags = "talk_tags.json";
const QString ByAnchor = "talk_list.json";
const QString Suggested = "suggestList.json";
const QString ChosenTags = UQQuestionsAndAnswersMainVC::ChosenTagsKey;

using QuestionList = PageTest;

TEST_F(QuestionList, TheFirstRunChoosesEveryTagAndARestartKeepsTheStoredChoice)
{
    open(routes::Questions{.clickFrom = "0"});
    EXPECT_TRUE(shows("高血脂一定要吃他汀吗？"));
    EXPECT_EQ(FilterSelection::getArrayBySelect(ChosenTags), QStringList({"11", "12", "13"}));
    EXPECT_EQ(sandbox.last(Suggested)["pageNo"], "1");
    shot("questions");

    // A choice that the user stored stays, and a tag that the server no longer has is left out.
    FilterSelection::saveIds({"13", "99"}, ChosenTags);
    restart();
    // No rows, whose tags would show.
    sandbox.answer(Suggested, sandbox::ok(QJsonArray()));
    open(routes::Questions{.clickFrom = "0"});
    EXPECT_TRUE(shows("孕产育儿"));
    EXPECT_FALSE(showsNow("慢病管理"));
    EXPECT_FALSE(showsNow("用药咨询"));
    EXPECT_EQ(FilterSelection::getArrayBySelect(ChosenTags), QStringList({"13", "99"}));
}

TEST_F(QuestionList, TheTagsHeldSinceStartUpServeAndWithoutAnyAFailureOffersARetry)
{
    // As the application starts: it holds the tags kept from the last run, and asks for new ones.
    const QJsonArray kept{QJsonObject{{"id", "31"}, {"topic", "康复护理"}}};
    PublicConfig::updateDataServicesToLocalData(QJsonObject{{"code", "0"}, {"result", kept}},
                                                CacheKey::QuestionTags);
    QuestionTags::loadTags();
    sandbox.fail(Tags);
    QuestionTags::requestTags({}, {});
    open(routes::Questions{.clickFrom = "0"});
    EXPECT_TRUE(shows("康复护理"));
    EXPECT_TRUE(shows("高血脂一定要吃他汀吗？"));
    EXPECT_EQ(sandbox.count(Tags), 1) << "the application's request alone";
    back();

    // A run that has neither fetched tags nor kept any.
    PublicConfig::updateDataServicesToLocalData(QJsonValue::Null, CacheKey::QuestionTags);
    restart();
    sandbox.fail(Tags);
    open(routes::Questions{.clickFrom = "0"});
    EXPECT_TRUE(shows("刷新重试"));
    shot("questions-no-tags");
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("等待"));
    EXPECT_TRUE(shows("高血脂一定要吃他汀吗？"));
    EXPECT_FALSE(showsNow("刷新重试"));
    EXPECT_EQ(
        arrayObjectForKey(PublicConfig::getDataServicesByLocalData(CacheKey::QuestionTags), "result").size(),
        3)
        << "kept for the next run";
    EXPECT_EQ(QuestionTags::tagsArray().size(), 3) << "and held for this one";
}

TEST_F(QuestionList, TheFilterKeepsAConfirmedChoiceAndDropsOneThatWasNot)
{
    // The sheet lays the tags out four to a row, under a row of the fixed titles.
    const QPoint secondTag{142, 200};
    open(routes::Questions{.clickFrom = "0"});
    EXPECT_TRUE(shows("高血脂一定要吃他汀吗？"));
    advance(600ms);
    tap("滑动切换问题分类");

    tap("筛选分类");
    EXPECT_TRUE(shows("请选择栏目"));
    shot("questions-filter");
    {
        // Above the titles, where the first question lies behind the sheet.
        const QImage screen = window().grab().toImage();
        const int y = qRound(120 * screen.devicePixelRatio());
        for (int x = 0; x < screen.width(); ++x)
            ASSERT_EQ(screen.pixelColor(x, y), QColor(Qt::white)) << "the list shows through at " << x;
    }
    tap(secondTag.x(), secondTag.y());
    tap("收起");
    settle();
    EXPECT_FALSE(showsNow("请选择栏目"));
    EXPECT_EQ(FilterSelection::getArrayBySelect(ChosenTags), QStringList({"11", "12", "13"}));

    // Opened again, the sheet marks the stored choice, not the toggle that was dropped.
    tap("筛选分类");
    tap(secondTag.x(), secondTag.y());
    // No rows, whose tags would show.
    sandbox.answer(Suggested, sandbox::ok(QJsonArray()));
    tap("确定");
    settle();
    EXPECT_EQ(FilterSelection::getArrayBySelect(ChosenTags), QStringList({"11", "13"}));
    EXPECT_FALSE(showsNow("用药咨询"));
    EXPECT_EQ(sandbox.last(Suggested)["pageNo"], "1");

    restart();
    sandbox.answer(Suggested, sandbox::ok(QJsonArray()));
    open(routes::Questions{.clickFrom = "0"});
    EXPECT_TRUE(shows("孕产育儿"));
    EXPECT_FALSE(showsNow("用药咨询"));
    EXPECT_EQ(FilterSelection::getArrayBySelect(ChosenTags), QStringList({"11", "13"}));
}

TEST_F(QuestionList, TheHintOfTheFirstVisitGoesForGoodWithATap)
{
    const QString hint = "滑动切换问题分类";
    open(routes::Questions{.clickFrom = "0"});
    EXPECT_TRUE(shows("高血脂一定要吃他汀吗？"));
    EXPECT_FALSE(showsNow(hint));
    advance(600ms);
    EXPECT_TRUE(shows(hint));
    shot("questions-hint");
    tap(hint);
    EXPECT_FALSE(showsNow(hint));

    back();
    open(routes::Questions{.clickFrom = "0"});
    advance(1s);
    EXPECT_FALSE(showsNow(hint));
}

TEST_F(QuestionList, NoHintIsLaidOverAPageThatCoversTheList)
{
    open(routes::Questions{.clickFrom = "0"});
    tap("阿莫西林和头孢能一起吃吗？");
    advance(1s);
    back();
    settle();
    EXPECT_FALSE(showsNow("滑动切换问题分类"));
}

TEST_F(QuestionList, ListsByIdPageOnFromTheLastQuestionAndTheRecommendedByNumber)
{
    open(routes::Questions{.clickFrom = "4"});
    // From the circles, the latest come first.
    EXPECT_TRUE(shows("血压早上高晚上正常，需要调整吃药时间吗？"));
    EXPECT_EQ(sandbox.count(Suggested), 0);
    EXPECT_EQ(sandbox.last(ByAnchor)["id"], "");
    EXPECT_EQ(sandbox.last(ByAnchor)["type"], "1");
    EXPECT_EQ(sandbox.last(ByAnchor)["slide"], "1");
    EXPECT_EQ(sandbox.last(ByAnchor)["pageSize"], "10");
    scrollTo("脂肪肝能逆转吗？");
    ASSERT_GE(sandbox.count(ByAnchor), 2);
    EXPECT_EQ(sandbox.requests(ByAnchor)[1]["id"], "8115") << "the last question of the first page";

    tap("慢病管理");
    EXPECT_TRUE(shows("糖尿病人可以吃水果吗？哪些比较合适？"));
    EXPECT_FALSE(showsNow("阿莫西林和头孢能一起吃吗？"));
    EXPECT_EQ(sandbox.last(ByAnchor)["type"], "");
    EXPECT_EQ(sandbox.last(ByAnchor)["topic_id"], "11");
    scrollTo("冠心病人冬天晨练要注意什么？");
    EXPECT_FALSE(sandbox.last(ByAnchor)["id"].isEmpty());

    tap("推荐");
    EXPECT_TRUE(shows("高血脂一定要吃他汀吗？"));
    scrollTo("空腹血糖6.5算糖尿病吗？");
    EXPECT_EQ(sandbox.last(Suggested)["pageNo"], "2");
    EXPECT_EQ(sandbox.last(Suggested)["pageSize"], "10");
}

TEST_F(QuestionList, ALateReplyForTheTabJustLeftIsDropped)
{
    QJsonObject only{{"id", 9001}, {"content", "只在推荐里的问题"}, {"topic", "慢病管理"}};
    sandbox.answer(Suggested, sandbox::ok(QJsonArray{only}));
    sandbox.stall(Suggested);
    open(routes::Questions{.clickFrom = "0"});
    tap("最新");
    EXPECT_TRUE(shows("血压早上高晚上正常，需要调整吃药时间吗？"));
    release();
    EXPECT_FALSE(showsNow("只在推荐里的问题"));
    EXPECT_TRUE(showsNow("血压早上高晚上正常，需要调整吃药时间吗？"));
}

TEST_F(QuestionList, DeletedQuestionsLeaveAndAnEmptiedListSaysSo)
{
    sandbox.answer(ByAnchor, sandbox::ok(QJsonArray{QJsonObject{{"id", 8124}, {"content", "唯一的问题"}}}));
    open(routes::Questions{.clickFrom = "4"});
    EXPECT_TRUE(shows("唯一的问题"));
    Notifications::QADeleteNotice.post({"1234"});
    settle();
    EXPECT_TRUE(showsNow("唯一的问题"));
    Notifications::QADeleteNotice.post({"1234", "8124"});
    EXPECT_TRUE(shows("抱歉，暂无相关内容哦"));
    EXPECT_FALSE(showsNow("唯一的问题"));
}

TEST_F(QuestionList, AFailedLoadOffersARetryOfThatLoad)
{
    sandbox.fail(Suggested);
    open(routes::Questions{.clickFrom = "0"});
    EXPECT_TRUE(shows("刷新重试"));
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("高血脂一定要吃他汀吗？"));
    EXPECT_EQ(sandbox.last(Suggested)["pageNo"], "1");
}

TEST_F(QuestionList, ARowOpensItsQuestionAndAskingNeedsALogin)
{
    open(routes::Questions{.clickFrom = "4"});
    tap("阿莫西林和头孢能一起吃吗？");
    EXPECT_TRUE(opened<routes::Question>());
    EXPECT_EQ(Analytics::eventCount("QA_Posts_vist"), 1);
    back();
    settle();
    tap("我要提问");
    settle();
    shot("ask-gate");
    EXPECT_TRUE(opened<routes::PromptLogin>());
}

TEST_F(QuestionList, APublishedQuestionTopsTheLatestWithoutAReloadAndOpens)
{
    auto asking = std::make_shared<routes::AskQuestion>();
    routes::add<routes::AskQuestion>([asking](const routes::AskQuestion& route) {
        *asking = route;
        return new Page;
    });
    logIn();
    open(routes::Questions{.clickFrom = "4"});
    EXPECT_TRUE(shows("血压早上高晚上正常，需要调整吃药时间吗？"));
    const int loads = sandbox.count(ByAnchor);
    tap("我要提问");
    asking->pubSuccessBlock(UQQuestionsAndAnswersMainModel{.Id = "8124", .content = "刚刚发布的问题"});
    settle();
    EXPECT_TRUE(opened<routes::Question>());
    back();
    back();
    settle();
    EXPECT_TRUE(showsNow("刚刚发布的问题"));
    EXPECT_LT(rectOf("刚刚发布的问题").top(), rectOf("血压早上高晚上正常，需要调整吃药时间吗？").top());
    EXPECT_EQ(sandbox.count(ByAnchor), loads);

    // From another tab, the latest is shown and loaded.
    tap("悬赏");
    settle();
    tap("我要提问");
    asking->pubSuccessBlock(UQQuestionsAndAnswersMainModel{.Id = "8124", .content = "又一个问题"});
    settle();
    back();
    settle();
    EXPECT_EQ(sandbox.last(ByAnchor)["type"], "1");
}

TEST_F(QuestionList, TabVisitsAreCountedOnlyForTheCodesThatAskForThem)
{
    const auto visiting = [](const QString& id) {
        return PublicStatistics::getStatisticsModel(StatisticsArea::Questions, "3", id).has_value();
    };
    open(routes::Questions{.clickFrom = "0"});
    EXPECT_TRUE(shows("高血脂一定要吃他汀吗？"));
    EXPECT_TRUE(visiting("-4"));
    tap("悬赏");
    settle();
    EXPECT_FALSE(visiting("-4"));
    EXPECT_TRUE(visiting("-2"));
    back();
    settle();
    EXPECT_FALSE(visiting("-2"));

    open(routes::Questions{.clickFrom = "4"});
    settle();
    EXPECT_FALSE(visiting("-1"));
}

} // namespace
