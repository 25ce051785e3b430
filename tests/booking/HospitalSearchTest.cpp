#include "PagingTest.h"
#include "booking/search/UQGHSearchHisModel.h"
#include "booking/search/UQGHSearchView.h"
#include "routes/BookingRoutes.h"

namespace {

const QString Search = "guahao/search_hospital";

using BookingHospitalSearch = PagingTest;

TEST_F(BookingHospitalSearch, TheListsSearchFindsAHospitalInAnyCity)
{
    open(routes::BookingHospitals{});
    tap("搜索");
    type("湖");
    key("Return");
    EXPECT_TRUE(shows("挂号医院搜索"));
    EXPECT_EQ(sandbox.last(Search)["q"], "湖");
    shot("search-results");
    tap("宁波月湖医院");
    EXPECT_EQ(sandbox.last("getDepartmentList.html")["station_id"], "1015");
    back();
    back();
    tap("取消");
    EXPECT_TRUE(canTap("杭州云栖医院"));
}

TEST_F(BookingHospitalSearch, RetryAsksForThePageThatFailed)
{
    sandbox.fail(Search);
    open(routes::BookingHospitalResults{"医院"});
    sandbox.restore(Search);
    tap("刷新重试");
    EXPECT_TRUE(shows("杭州湖滨医院"));
    EXPECT_EQ(sandbox.last(Search)["pageSize"], "15");

    sandbox.fail(Search);
    EXPECT_EQ(pullUpFor(Search), "2");
    sandbox.restore(Search);
    tap("刷新重试");
    scrollTo("宁波东钱湖医院");
}

TEST_F(BookingHospitalSearch, TheSearchViewKeepsItsHistory)
{
    int cancelled = 0;
    const auto showView = [&] {
        push(new Page)->add<UQGHSearchView>(Screen::Bounds)->cancelBtnClickSearchView = {
            &owner, [&] { ++cancelled; }};
        settle();
    };
    showView();
    QString field = "搜索医院";
    for (const QString keyword : {"云栖", "梧桐", "月球"}) {
        type(std::exchange(field, keyword), keyword);
        key("Return");
    }
    EXPECT_TRUE(shows("抱歉，暂无相关结果哦"));
    EXPECT_FALSE(showsNow("搜索历史:"));

    restart();
    showView();
    shot("search-history");
    tap("删除月球");
    tap("云栖");
    EXPECT_TRUE(shows("杭州云栖医院"));
    EXPECT_EQ(UQGHSearchHisModel::getRecordArray(), QStringList({"云栖", "梧桐"}));
    key("Escape");
    showView();
    tap("清除历史");
    EXPECT_FALSE(showsNow("梧桐"));
    tap("取消");
    EXPECT_EQ(cancelled, 1);

    for (int search = 0; search <= 20; ++search)
        UQGHSearchHisModel::add(QString::number(search));
    EXPECT_EQ(UQGHSearchHisModel::getRecordArray().last(), "1");
}

} // namespace
