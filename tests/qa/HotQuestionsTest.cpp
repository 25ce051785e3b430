#include "models/Records.h"
#include "qa/hot/UQQAHotCell.h"
#include "routes/QaRoutes.h"
#include "support/app/PageTest.h"

namespace {

using HotQuestions = PageTest;

TEST_F(HotQuestions, ACellMarksOnlyRewardsAndEndsWithItsLine)
{
    const auto hot =
        recordsFrom<UQQAHotModel>(sandbox.call("V2.0/helpTalk/hot_ask.json", {{"pageSize", "10"}})["result"]);
    ASSERT_GE(hot.size(), 2);
    const auto rewarded = std::ranges::find(hot, true, &UQQAHotModel::status);
    const auto plain = std::ranges::find(hot, false, &UQQAHotModel::status);
    ASSERT_NE(rewarded, hot.end());
    ASSERT_NE(plain, hot.end());

    auto* page = push(new Page);
    auto* cell = page->add<UQQAHotCell>(Frame{0, 0, 375, UQQAHotCell::getCellHeightForModel(*rewarded)});
    cell->setModel(*rewarded);
    EXPECT_TRUE(shows(rewarded->content));
    EXPECT_TRUE(showsNow("悬赏"));
    // The same cell, used again for a question without points.
    cell->setModel(*plain);
    settle();
    EXPECT_FALSE(showsNow("悬赏"));
    EXPECT_TRUE(showsNow(plain->content));
}

TEST_F(HotQuestions, TodaysRecommendationsOpenTheirQuestions)
{
    open(routes::TodaysQuestions{});
    EXPECT_TRUE(shows("今日推荐"));
    EXPECT_TRUE(shows("血压早上高晚上正常，需要调整吃药时间吗？"));
    shot("todays-questions");
    tap("血压早上高晚上正常，需要调整吃药时间吗？");
    EXPECT_TRUE(opened<routes::Question>());
    EXPECT_EQ(sandbox.last("talk_Info.json")["title_id"], "8124");
}

} // namespace
