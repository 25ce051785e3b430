#include "routes/InfoRoutes.h"
#include "routes/PlansRoutes.h"
#include "support/app/PageTest.h"

namespace {

using Kind = routes::HealthSearch::Kind;

class SearchPage : public PageTest {
protected:
    void openSearch(Kind kind)
    {
        push(new Page)->embed(routes::make(routes::HealthSearch{.healthSearchType = kind}), Screen::Bounds);
        settle();
    }

    void searchFor(const QString& word)
    {
        openSearch(Kind::Modules);
        type("输入要搜索的功能名称", word);
        key("Return");
    }
};

TEST_F(SearchPage, WordsAreRememberedSearchedAgainAndDeleted)
{
    for (const QString word : {"挂号", "疫苗", "没有的功能"})
        searchFor(word);
    EXPECT_TRUE(shows("暂无搜索结果"));

    openSearch(Kind::Modules);
    shot("search-history");
    tap("删除没有的功能");
    EXPECT_FALSE(showsNow("没有的功能"));
    tap("挂号");
    EXPECT_TRUE(opened<routes::ModuleSearchResults>());
    EXPECT_TRUE(shows("预约挂号"));

    openSearch(Kind::Modules);
    tap("清除历史");
    EXPECT_EQ(sandbox.last("my_del.json")["words"], "挂号|疫苗");
    EXPECT_FALSE(showsNow("搜索历史"));
}

TEST_F(SearchPage, AnEmptyFieldSearchesNothingAndALateSuggestionIsDropped)
{
    openSearch(Kind::Modules);
    key("Return");
    EXPECT_EQ(depth(), 1);

    sandbox.stallNext("t_search.json");
    type("输入要搜索的功能名称", "检");
    type("查");
    release();
    EXPECT_TRUE(shows("检查项目"));
    EXPECT_FALSE(showsNow("体检须知"));
}

TEST_F(SearchPage, OnlySomeAreasHaveHotWordsAndAPlansOpensIt)
{
    sandbox.answer("hot_search.json",
                   sandbox::ok(QJsonArray{QJsonObject{{"id", 7}, {"product_name", "肺炎康复"}}}));
    openSearch(Kind::Examinations);
    EXPECT_FALSE(showsNow("热门推荐"));

    openSearch(Kind::RecoveryPlans);
    shot("search-hot-words");
    tap("肺炎康复");
    EXPECT_TRUE(opened<routes::PlanStart>(Built::Yes));
}

TEST_F(SearchPage, TheHistoryStartsRightBelowTheRowsOfHotWords)
{
    sandbox.answer("my_list.json", sandbox::ok(QJsonArray{"膝关节置换"}));
    for (const int count : {5, 0}) {
        QJsonArray words;
        for (int i = 0; i < count; ++i)
            words << QJsonObject{{"id", i}, {"product_name", QString("康复计划%1").arg(i)}};
        sandbox.answer("hot_search.json", sandbox::ok(words));
        openSearch(Kind::RecoveryPlans);
        // Both headings stand 3 points above their text's line: 16 from the top of their blocks, and 22.
        const qreal rows = (count + 1) / 2;
        EXPECT_EQ(rectOf("搜索历史").top() - rectOf("热门推荐").top(), rows * 50 + 32 + 22 - 16) << count;
        shot(QString("search-hot-words-%1").arg(count));
        back();
    }
}

} // namespace
