#include "routes/BookingRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/InfoRoutes.h"
#include "routes/PlansRoutes.h"
#include "routes/QaRoutes.h"
#include "support/app/PageTest.h"

namespace {

using Kind = routes::HealthSearch::Kind;

class SearchResults : public PageTest {
protected:
    void searchFor(Kind kind, const QString& word)
    {
        push(new Page)->embed(routes::make(routes::HealthSearch{.healthSearchType = kind}), Screen::Bounds);
        settle();
        type(word);
        key("Return");
        settle();
    }
};

struct Opener {
    Kind kind;
    QString productType;
    QString word;
    std::function<bool()> isOnTop;
    QString shown; ///< a title or a row of the result page
};

template <class Route>
std::function<bool()> onTop()
{
    return [] { return routes::isOnTop<Route>(); };
}

std::function<bool()> resultsOf(Kind)
{
    return onTop<routes::SearchResults>();
}

TEST_F(SearchResults, EachKindRecordsItsWordAndOpensItsOwnPage)
{
    const QList<Opener> openers{
        {Kind::Home, "11", "高血压", onTop<routes::CombinedSearchResults>(), "相关文章"},
        {Kind::BookingHospitals, "10", "人民", onTop<routes::BookingHospitalResults>(), "挂号医院搜索"},
        {Kind::Hospitals, "09", "湖滨", resultsOf(Kind::Hospitals), "医院搜索"},
        {Kind::SymptomsAndNews, "06", "高血压", onTop<routes::CombinedSearchResults>(), "疾病百科"},
        {Kind::News, "07", "血压", resultsOf(Kind::News), "资讯搜索"},
        {Kind::Symptoms, "08", "炎", resultsOf(Kind::Symptoms), "疾病百科搜索"},
        {Kind::Questions, "12", "高血压", resultsOf(Kind::Questions), "问题搜索"},
        {Kind::HealthServices, "13", "陪诊", resultsOf(Kind::HealthServices), "健康服务搜索"},
        {Kind::RecoveryPlans, "15", "计划", onTop<routes::PlanSearchResults>(), "康复计划(7条结果)"},
        {Kind::Examinations, "16", "血", resultsOf(Kind::Examinations), "搜索结果"},
        {Kind::Modules, "18", "挂号", onTop<routes::ModuleSearchResults>(), "预约挂号"},
        {Kind::HospitalGuides, "19", "医院", resultsOf(Kind::HospitalGuides), "搜索结果"},
    };
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.productType.toStdString());
        searchFor(opener.kind, opener.word);
        EXPECT_EQ(sandbox.last("my_add.json")["product_type"], opener.productType);
        EXPECT_EQ(sandbox.last("my_add.json")["word"], opener.word);
        EXPECT_TRUE(opener.isOnTop());
        if (!opener.shown.isEmpty())
            EXPECT_TRUE(shows(opener.shown));
        EXPECT_FALSE(showsNow("暂未开放"));
        shot("search-results-" + opener.productType);
        routes::mainNav()->popToRoot(false);
        settle();
    }
}

TEST_F(SearchResults, AWordIsSentWholeWhateverItHolds)
{
    searchFor(Kind::Symptoms, "a&b=c+d#e");
    EXPECT_EQ(sandbox.last("search_baike.json")["q"], "a&b=c+d#e");
    EXPECT_EQ(sandbox.last("my_add.json")["word"], "a&b=c+d#e");
    EXPECT_TRUE(shows("抱歉，暂无相关结果哦"));
}

TEST_F(SearchResults, AFailedPageRecoversByRetrying)
{
    sandbox.call("sandbox/fail-search");
    searchFor(Kind::Symptoms, "炎");
    EXPECT_TRUE(shows("刷新重试"));
    tap("刷新重试");
    EXPECT_TRUE(shows("肺炎"));
    EXPECT_FALSE(showsNow("刷新重试"));
}

TEST_F(SearchResults, CombinedResultsShowOnlyWhatWasFoundAndLeadOn)
{
    searchFor(Kind::Home, "高血压");
    EXPECT_EQ(sandbox.last("hos/health/search.json")["from"], "home");
    shot("search-combined");
    EXPECT_TRUE(showsNow("疾病百科"));
    EXPECT_TRUE(showsNow("相关文章"));
    EXPECT_FALSE(showsNow("更多医院>"));

    tap("更多文章>");
    EXPECT_TRUE(resultsOf(Kind::News)());
    EXPECT_EQ(sandbox.last("search_zixun.json")["q"], "高血压");
    back();
    settle();
    tap("更多症状>");
    EXPECT_TRUE(routes::isOnTop<routes::SymptomEncyclopedia>());

    routes::mainNav()->popToRoot(false);
    searchFor(Kind::SymptomsAndNews, "高血压");
    EXPECT_EQ(sandbox.last("hos/health/search.json")["from"], "health");
}

TEST_F(SearchResults, QuestionsPageByTheLastIdShown)
{
    searchFor(Kind::Questions, "");
    EXPECT_EQ(depth(), 1); // nothing to search
    routes::mainNav()->popToRoot(false);

    searchFor(Kind::Questions, "？");
    EXPECT_EQ(sandbox.last("talk_list.json")["id"], "");
    EXPECT_EQ(sandbox.last("talk_list.json")["word"], "？");
    fling({187, 600}, {187, 50});
    fling({187, 600}, {187, 50});
    fling({187, 600}, {187, 50});
    fling({187, 600}, {187, 50});
    settle();
    ASSERT_EQ(sandbox.count("talk_list.json"), 3);
    EXPECT_EQ(sandbox.requests("talk_list.json")[1]["id"], "8115") << "the tenth question";
    EXPECT_EQ(sandbox.last("talk_list.json")["id"], "8105") << "the twentieth";
    tap("脂肪肝能逆转吗？");
    EXPECT_TRUE(routes::isOnTop<routes::Question>());
}

TEST_F(SearchResults, AGuideHospitalFailureKeepsItsPage)
{
    searchFor(Kind::HospitalGuides, "医院");
    const int rows = sandbox.count("searchJiuyiHos.json");
    sandbox.fail("searchJiuyiHos.json");
    pullDown();
    settle();
    EXPECT_FALSE(showsNow("刷新重试"));
    sandbox.restore();
    pullDown();
    settle();
    EXPECT_EQ(sandbox.count("searchJiuyiHos.json"), rows + 2);
    EXPECT_EQ(sandbox.last("searchJiuyiHos.json")["pageNo"], "1");
}

TEST_F(SearchResults, PlansAndExaminationsCountWhatIsOpened)
{
    searchFor(Kind::RecoveryPlans, "肺炎");
    tap("社区获得性肺炎住院计划");
    EXPECT_TRUE(routes::isOnTop<routes::PlanStart>());
    EXPECT_EQ(sandbox.last("updateSearchCount.json")["planid"], "306");
}

} // namespace

namespace {

using HomeSearch = SearchResults;

TEST_F(HomeSearch, ASuggestionLeadsToTheResultsAndTheWordToTheHistory)
{
    push(new Page)->embed(routes::make(routes::HealthSearch{.healthSearchType = Kind::Home}), Screen::Bounds);
    settle();
    type("搜病症、医院、资讯", "血压");
    tap("血压忽高忽低？高血压患者记住这五件事");
    EXPECT_TRUE(routes::isOnTop<routes::CombinedSearchResults>());
    EXPECT_TRUE(shows("相关文章"));
    tap("更多文章>");
    EXPECT_TRUE(routes::isOnTop<routes::SearchResults>());
    back();
    back();
    settle();

    tap(290, 43);
    tap("清除文本");
    EXPECT_TRUE(shows("搜索历史:"));
    EXPECT_TRUE(showsNow("血压忽高忽低？高血压患者记住这五件事"));
    tap("删除血压忽高忽低？高血压患者记住这五件事");
    EXPECT_FALSE(showsNow("血压忽高忽低？高血压患者记住这五件事"));
    EXPECT_EQ(sandbox.last("my_del.json")["product_type"], "11");
}

} // namespace
