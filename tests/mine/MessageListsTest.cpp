#include "Common/shell/Tabs.h"
#include "platform/scroll/ListView.h"
#include "routes/AccountRoutes.h"
#include "routes/GuideRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/WalletRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString SystemNotices = "helpTalk/getNoticeList.json";
const QString News = "health_center/healthZixunNew.json";
const QString Offers = "health_center/healthStoreMessage.json";

class MessageLists : public PageTest {
protected:
    /// What a tap opens with this route; nothing when it opens another.
    template <class Route>
    std::shared_ptr<std::optional<Route>> watch()
    {
        const auto seen = std::make_shared<std::optional<Route>>();
        routes::add<Route>([seen](const Route& route) {
            *seen = route;
            return new Page;
        });
        return seen;
    }

    ListView& list()
    {
        ListView* found = nullptr;
        for (QWidget* view : routes::mainNav()->topPage()->findChildren<QWidget*>())
            if (auto* table = dynamic_cast<ListView*>(view); table && !found)
                found = table;
        return *found;
    }

    void fetchMore()
    {
        list().scrollToBottom(false);
        settle();
        drag({187, 500}, {187, 300});
        settle();
    }

    static QJsonObject notice(const QString& title, int type, const QJsonObject& more = {})
    {
        QJsonObject row{{"title", title}, {"content", "内容"}, {"type", QString::number(type)}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row[it.key()] = it.value();
        return row;
    }
};

TEST_F(MessageLists, NoticesPageOnAndAFailedPageIsAskedForAgain)
{
    logIn();
    open(routes::Notices{});
    EXPECT_TRUE(shows("通知"));
    EXPECT_TRUE(shows("钱包到账提醒"));
    EXPECT_EQ(sandbox.last(SystemNotices)["pageNo"], "1");
    EXPECT_EQ(sandbox.last(SystemNotices)["pageSize"], "10");
    shot("notices");

    sandbox.fail(SystemNotices);
    fetchMore();
    EXPECT_EQ(sandbox.last(SystemNotices)["pageNo"], "2");
    EXPECT_EQ(list().rowCount(0), 10) << "the rows stay";
    sandbox.restore(SystemNotices);
    fetchMore();
    EXPECT_EQ(sandbox.last(SystemNotices)["pageNo"], "2") << "the failed page is asked for again";
    EXPECT_EQ(list().rowCount(0), 13);
}

TEST_F(MessageLists, TheWelfareNoticesHaveTheirOwnListAndAnEmptyOneSaysSo)
{
    open(routes::Notices{.kind = routes::Notices::Kind::Welfare});
    EXPECT_TRUE(shows("福利社"));
    EXPECT_TRUE(shows("签到领积分"));
    EXPECT_EQ(sandbox.count(SystemNotices), 0);

    sandbox.answer(SystemNotices, sandbox::ok(QJsonObject{{"not", "a list"}}));
    open(routes::Notices{});
    EXPECT_TRUE(shows("暂时没有推送消息"));
}

TEST_F(MessageLists, ANoticeOpensWhatItsTypeNames)
{
    logIn();
    sandbox.answer(SystemNotices,
                   sandbox::ok(QJsonArray{
                       notice("勋章", 2, {{"honor", QJsonObject{{"honorId", "7"}}}}),
                       notice("钱包", 4),
                       notice("网页", 5, {{"h5Url", "https%3A%2F%2Fpages.example%2Fnotice%3Fid%3D1"}}),
                       notice("商城", 6, {{"h5Url", "https://mall.example/item"}}),
                       notice("问答", 11),
                       notice("未知", 42),
                   }));
    open(routes::Notices{});
    const auto medal = watch<routes::Medal>();
    const auto wallet = watch<routes::Wallet>();
    const auto web = watch<routes::Web>();
    const auto mall = watch<routes::PointsMallWeb>();
    const auto questions = watch<routes::Questions>();
    for (const QString title : {"勋章", "钱包", "网页", "商城", "问答", "未知"}) {
        tap(title);
        routes::popTo<routes::Notices>();
        settle();
    }
    EXPECT_EQ(medal->value().medalId, "7");
    EXPECT_TRUE(wallet->has_value());
    EXPECT_EQ(web->value().url, "https://pages.example/notice?id=1");
    EXPECT_EQ(web->value().title, "Quorin健康");
    EXPECT_EQ(mall->value().duibaURL, "https://mall.example/item");
    EXPECT_TRUE(questions->has_value());
    EXPECT_EQ(depth(), 1) << "type 42 opens nothing";

    logOut();
    tap("钱包");
    EXPECT_TRUE(opened<routes::PromptLogin>());
}

TEST_F(MessageLists, PushedNewsOpenAtTheirEndAndAPullBringsTheOlderPageAbove)
{
    open(routes::PushedNews{});
    EXPECT_TRUE(shows("健康资讯"));
    EXPECT_EQ(sandbox.last(News)["pageNo"], "1");
    EXPECT_EQ(list().rowCount(0), 11) << "ten cards and the filler";
    EXPECT_DOUBLE_EQ(list().contentOffset().y(), list().verticalRange().max);
    shot("pushed-news");

    const qreal before = list().contentSize().height();
    sandbox.fail(News);
    list().scrollToTop(false);
    pullDown();
    settle();
    EXPECT_EQ(sandbox.last(News)["pageNo"], "2");
    sandbox.restore(News);
    pullDown();
    settle();
    EXPECT_EQ(sandbox.last(News)["pageNo"], "2") << "the failed page is asked for again";
    EXPECT_EQ(list().rowCount(0), 14);
    EXPECT_GT(list().contentOffset().y(), 0) << "the cards in sight stay where they were";
    EXPECT_GT(list().contentSize().height(), before);

    list().scrollToTop(false);
    pullDown();
    settle();
    EXPECT_EQ(sandbox.last(News)["pageNo"], "3");
    EXPECT_EQ(list().rowCount(0), 14) << "past the last page nothing is added";
}

TEST_F(MessageLists, APushedItemOpensByItsTypeAndAMissingTitleIsEmpty)
{
    const auto item = [](const QString& title, int type, const QJsonObject& more = {}) {
        QJsonObject row{{"type", type}};
        if (!title.isEmpty())
            row["title"] = title;
        for (auto it = more.begin(); it != more.end(); ++it)
            row[it.key()] = it.value();
        return row;
    };
    sandbox.answer(
        News,
        sandbox::ok(QJsonArray{QJsonObject{
            {"pushtime", "12-11 19:31"},
            {"zixunlist",
             QJsonArray{
                 item("大图", 1, {{"wap_url", "https://wap.example/1"}, {"h5_url", "https://h5.example/1"}}),
                 item("商品", 2, {{"good_id", "12"}}), item("提问", 3, {{"ask_id", "5"}}), item({}, 9)}}}}));
    open(routes::PushedNews{});
    EXPECT_FALSE(showsNow("0")) << "a missing title is empty";
    const auto web = watch<routes::Web>();
    const auto goods = watch<routes::Goods>();
    const auto question = watch<routes::Question>();
    for (const QString title : {"大图", "商品", "提问"}) {
        tap(title);
        routes::popTo<routes::PushedNews>();
        settle();
    }
    EXPECT_EQ(web->value().url, "https://wap.example/1") << "type 1 opens the wap address";
    EXPECT_EQ(goods->value().goodsId, "12");
    EXPECT_EQ(question->value().id, "5");
}

TEST_F(MessageLists, PushedOffersOpenThePointsPagesAndATabClosesThePagesOverIt)
{
    struct RecordingTabs : shell::Provides<shell::Tabs> {
        void tapTab(Tab tab) override { tapped << tab; }
        QList<Tab> tapped;
    } tabs;
    open(routes::PushedOffers{});
    EXPECT_TRUE(shows("积分商城"));
    EXPECT_TRUE(shows("完成任务得积分"));
    shot("pushed-offers");
    const auto tasks = watch<routes::HealthTasks>();
    tap("完成任务得积分");
    EXPECT_TRUE(tasks->has_value());
    routes::popTo<routes::PushedOffers>();
    settle();
    const auto mall = watch<routes::PointsMallWeb>();
    list().scrollToTop(false);
    settle();
    tap("电子体温计 2000积分");
    EXPECT_TRUE(mall->value().duibaURL.endsWith("/pages/offer1?title=电子体温计 2000积分"));
    routes::popTo<routes::PushedOffers>();
    settle();
    scrollTo("福利社积分翻倍");
    tap("福利社积分翻倍");
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(tabs.tapped, QList({Tab::Welfare}));
}

} // namespace

namespace {

TEST_F(MessageLists, APushedQuestionOpensThatQuestion)
{
    logIn();
    open(routes::PushedNews{});
    tap("网友提问：感冒药和降压药同时吃会冲突吗？");
    EXPECT_TRUE(opened<routes::Question>());
    EXPECT_TRUE(shows("感冒药和降压药同时吃会冲突吗？"));
}

} // namespace
