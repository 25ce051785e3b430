#include "api/PointsShopCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/scroll/ListView.h"
#include "points/records/ZVConvertListCell.h"
#include "points/records/ZVCreditsListView.h"
#include "routes/MallRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/WalletRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Ledger = "user_score_detail_list.html";

class PointsRecords : public PageTest {
protected:
    template <class T>
    QList<T*> all()
    {
        QList<T*> found;
        for (QWidget* view : window().findChildren<QWidget*>())
            if (auto* match = dynamic_cast<T*>(view); match && view->isVisible())
                found << match;
        return found;
    }

    ListView& list() { return *all<ListView>().first(); }

    void fetchMore()
    {
        list().scrollToBottom(false);
        settle();
        drag({187, 500}, {187, 300});
        settle();
    }
};

TEST_F(PointsRecords, TheTitleMenuFiltersTheLedger)
{
    logIn();
    open(routes::PointsRecords{});
    EXPECT_TRUE(shows("每日签到"));
    EXPECT_TRUE(showsNow("+5"));
    EXPECT_TRUE(showsNow("兑换体检套餐九折券"));
    EXPECT_TRUE(showsNow("-200"));
    EXPECT_EQ(sandbox.last(Ledger)["score_type"], "");
    shot("points-records");

    tap("筛选记录");
    shot("points-records-menu");
    tap("兑换记录");
    EXPECT_FALSE(showsNow("奖励记录"));
    EXPECT_TRUE(shows("兑换1小时加速卡"));
    EXPECT_FALSE(showsNow("每日签到"));
    EXPECT_EQ(sandbox.last(Ledger)["score_type"], "B");
    EXPECT_EQ(sandbox.last(Ledger)["pageno"], "1");
    EXPECT_EQ(list().rowCount(0), 4);

    tap("兑换记录"); // the title, which now names the choice
    tap("奖励记录");
    EXPECT_TRUE(shows("每日签到"));
    EXPECT_FALSE(showsNow("兑换体检套餐九折券"));
    EXPECT_EQ(sandbox.last(Ledger)["score_type"], "A");

    // A tap beside the menu only closes it.
    tap("奖励记录");
    sandbox.clearRequests();
    tap(300, 500);
    EXPECT_FALSE(showsNow("全部记录"));
    EXPECT_EQ(sandbox.count(Ledger), 0);
}

TEST_F(PointsRecords, AnExchangeInTheMallIsWrittenInTheLedger)
{
    logIn();
    QObject owner;
    bool exchanged = false;
    UQPointsShopRequest::commitOrderForPoints(
        {.goodsId = "101"},
        {&owner, [&](const UQOrderResultForPoints&, const UQVIPModel&) { exchanged = true; }}, {});
    settle();
    ASSERT_TRUE(exchanged);
    open(routes::PointsRecords{});
    EXPECT_TRUE(shows("兑换体检套餐九折券"));
    EXPECT_TRUE(showsNow("-200"));
}

TEST_F(PointsRecords, EachFilterHasItsOwnEmptyPromptAndARefusalIsShown)
{
    logIn();
    sandbox.answer(Ledger, sandbox::ok(QJsonArray()));
    open(routes::PointsRecords{});
    EXPECT_TRUE(shows("还没有任何记录呢!"));
    auto* records = all<ZVCreditsListView>().first();
    records->requestOrderType("B");
    EXPECT_TRUE(shows("还没有兑换记录呢!"));
    records->requestOrderType("A");
    EXPECT_TRUE(shows("还没有奖励记录呢!"));

    sandbox.answer(Ledger, sandbox::refuse("积分服务维护中"));
    records->requestOrderType({});
    EXPECT_TRUE(shows("积分服务维护中"));
}

TEST_F(PointsRecords, ANewAccountsLedgerBeginsWithItsRegistration)
{
    const QString registered = Clock::now().toString("yyyy-MM-dd HH:mm:ss");
    logIn("13700137000");
    advance(std::chrono::minutes(5));
    open(routes::PointsRecords{});
    EXPECT_TRUE(shows("注册账号"));
    EXPECT_TRUE(showsNow("+500"));
    EXPECT_TRUE(showsNow(registered));
    EXPECT_EQ(list().rowCount(0), 1);
    shot("points-records-new-account");

    // Nor has its wallet any past.
    open(routes::Wallet{});
    EXPECT_TRUE(shows("0.00财富"));
    EXPECT_FALSE(showsNow("+"));
    shot("wallet-new-account");
}

TEST_F(PointsRecords, PagesOfFifteenAndAFailedPageIsAskedForAgain)
{
    logIn();
    open(routes::PointsRecords{});
    EXPECT_TRUE(shows("每日签到"));
    EXPECT_EQ(list().rowCount(0), 15);

    sandbox.fail(Ledger, 503);
    fetchMore();
    EXPECT_EQ(sandbox.last(Ledger)["pageno"], "2");
    EXPECT_EQ(list().rowCount(0), 15);

    sandbox.restore();
    fetchMore();
    EXPECT_EQ(sandbox.last(Ledger)["pageno"], "2");
    EXPECT_EQ(list().rowCount(0), 24);
}

TEST_F(PointsRecords, MyPointsShowsTheBalanceTheLedgerAndItsTwoWays)
{
    logIn();
    open(routes::MyPoints{.score = "500"});
    EXPECT_TRUE(shows("每日签到"));
    EXPECT_TRUE(showsNow("500"));
    shot("my-points");

    // A refusal says nothing and keeps the rows; a failed exchange says why.
    sandbox.answer(Ledger, sandbox::refuse("积分服务维护中"));
    pullDown();
    EXPECT_FALSE(shows("积分服务维护中"));
    EXPECT_TRUE(showsNow("每日签到"));

    tap("积分商城");
    EXPECT_TRUE(opened<routes::Shop>());
    EXPECT_EQ(Analytics::eventCount("wdjfscrkdj"), 1);
    back();
    tap("赚积分");
    EXPECT_TRUE(opened<routes::EarnPoints>());
}

TEST_F(PointsRecords, AnExchangeOfAnAbsurdCountShowsNoFigure)
{
    logIn();
    const auto exchange = [](const QJsonValue& score, const QString& name) {
        return QJsonObject{{"id", name}, {"score_type", "B"}, {"score", score}, {"source_name", name}};
    };
    sandbox.answer(Ledger,
                   QJsonObject{{"code", "0"},
                               {"result", QJsonArray{exchange("-501", "负数兑换"), exchange(1e23, "天量兑换"),
                                                     exchange("30", "正常兑换")}}});
    open(routes::PointsLedger{});
    EXPECT_TRUE(shows("兑换正常兑换"));
    EXPECT_TRUE(showsNow("-30"));
    EXPECT_FALSE(showsNow("--501"));
    EXPECT_EQ(texts().count("--"), 2);
}

TEST_F(PointsRecords, ALedgerPageHoldsAllEntries)
{
    logIn();
    open(routes::PointsLedger{});
    EXPECT_TRUE(shows("每日签到"));
    EXPECT_EQ(sandbox.last(Ledger)["score_type"], "");
}

TEST_F(PointsRecords, AnExchangeRowShowsThePointsSpentAndGreysAUsedOne)
{
    auto* row = new ZVConvertListCell({0, 0, Screen::Width, ZVConvertListCell::Height});
    ZVScoreInfo used = ZVScoreInfo::from(
        QJsonObject{{"score_type", "B"}, {"score", "25"}, {"source_name", "体检套餐九折券"}, {"is_used", 1}});
    row->updateViewByData(used, 3);
    EXPECT_EQ(used.score, "-25");
    QStringList texts;
    for (QWidget* child : row->findChildren<QWidget*>())
        if (auto* label = dynamic_cast<Label*>(child))
            texts << label->text();
    EXPECT_TRUE(texts.contains("25"));
    EXPECT_EQ(row->userButton()->title(), "已使用");
    EXPECT_FALSE(row->userButton()->isEnabled());
    EXPECT_EQ(row->row, 3);

    used.is_used = false;
    row->updateViewByData(used, 4);
    EXPECT_EQ(row->userButton()->title(), "使用");
    EXPECT_TRUE(row->userButton()->isEnabled());
    delete row;
}

} // namespace
