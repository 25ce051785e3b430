#include "Common/shell/News.h"
#include "Common/shell/Tabs.h"
#include "platform/clients/Analytics.h"
#include "routes/InfoRoutes.h"
#include "routes/WebRoutes.h"
#include "services/PublicStatistics.h"
#include "support/app/AppTest.h"

namespace {

const QString Keywords = "get_hot_keyword.json";
const QString Recommended = "newest_health_list.json";
const QString ByKeyword = "all_health_list_v2.json";

using News = PageTest;
using NewsTab = AppTest;

TEST_F(NewsTab, AReaderPicksAKeywordPagesOnAndOpensAnArticle)
{
    tap("健康资讯");
    EXPECT_TRUE(shows("血压忽高忽低"));
    EXPECT_TRUE(sandbox.last(Recommended).target.endsWith("?pageNo=1&pageSize=15"));
    shot("news");

    tap("养生");
    EXPECT_FALSE(showsNow("血压忽高忽低"));
    scrollTo("洗手二十秒");
    EXPECT_EQ(sandbox.last(ByKeyword)["keyword"], "养生");
    EXPECT_EQ(sandbox.last(ByKeyword)["pageno"], "2");

    tap("洗手二十秒");
    EXPECT_TRUE(opened<routes::Web>());
    EXPECT_EQ(Analytics::eventCount("Article_Tab_vist"), 1);
    EXPECT_EQ(Analytics::eventCount("Article_Recommend_vist"), 0);
}

TEST_F(NewsTab, AHomeTagShowsItsTitleAndItsVisitCountsOnlyOnScreen)
{
    const auto visits = [](const QString& tag) {
        return PublicStatistics::getStatisticsModel(StatisticsArea::News, "4", tag).has_value();
    };
    shell::news().setSelectedKeyword("急救");
    EXPECT_FALSE(visits("急救"));
    shell::tabs().select(Tab::News);
    EXPECT_TRUE(shows("黄金四分钟"));
    EXPECT_TRUE(visits("急救"));

    shell::news().setSelectedKeyword("最新");
    settle();
    EXPECT_EQ(sandbox.last(ByKeyword)["keyword"], "");
    EXPECT_FALSE(visits("急救"));
    EXPECT_TRUE(visits("-1"));

    tap("搜索");
    shot("news-search");
    tap("取消");
    tap("首页");
    EXPECT_FALSE(visits("-1"));
}

TEST_F(News, AKeywordWaitsForTheTitlesAndAnUnknownOneShowsTheFirst)
{
    sandbox.stall(Keywords);
    open(routes::NewsTab{});
    shell::news().setSelectedKeyword("用药");
    release();
    EXPECT_TRUE(shows("空腹服药"));
    EXPECT_EQ(sandbox.count(Recommended), 0);

    open(routes::HealthNews{.selectedKeyword = "没有的标签"});
    EXPECT_EQ(sandbox.count(Recommended), 1);
}

TEST_F(News, FailedKeywordsLeaveTwoTitlesAndComeWithTheNextPull)
{
    sandbox.fail(Keywords);
    open(routes::NewsTab{});
    EXPECT_TRUE(shows("血压忽高忽低"));
    tap("最新");
    EXPECT_FALSE(showsNow("养生"));

    sandbox.restore();
    sandbox.clearRequests();
    pullDown();
    EXPECT_TRUE(shows("养生"));
    EXPECT_EQ(sandbox.count(ByKeyword), 1);
    EXPECT_EQ(sandbox.count(Recommended), 0) << "the chosen title stays";

    advance(2s);
    pullDown();
    EXPECT_EQ(sandbox.count(Keywords), 1);
}

TEST_F(News, ARefusalOrABrokenEnvelopeSaysWhatTheServerSaidNotThatTheNetworkFailed)
{
    const struct {
        QByteArray body;
        const char* shown;
    } cases[] = {{R"({"code": "0abc", "errorMsg": "资讯维护中"})", "资讯维护中"},
                 {R"({"code": null})", "出了点小差错，一会再试试吧"}};
    for (const auto& [body, shown] : cases) {
        SCOPED_TRACE(body.toStdString());
        sandbox.answerRaw(Recommended, body);
        open(routes::NewsTab{});
        EXPECT_TRUE(shows("刷新重试"));
        EXPECT_FALSE(showsNow("网络连接失败"));
        advance(3s);
        shot("news-refused");
        EXPECT_TRUE(showsNow(shown));
    }
}

TEST_F(News, OnlyTheChosenTitlesReplyFillsTheList)
{
    sandbox.stall(Recommended);
    sandbox.answer(ByKeyword, sandbox::ok(QJsonArray()));
    open(routes::NewsTab{});
    tap("饮食");
    release();
    EXPECT_TRUE(shows("暂时没有资讯信息呢..."));
    EXPECT_FALSE(showsNow("阅读量"));
    shot("news-empty");

    sandbox.fail(ByKeyword);
    tap("慢病");
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("在家量血压"));
}

} // namespace
