#include "platform/scroll/ListView.h"
#include "qa/ranking/UQAnsweredKingCell.h"
#include "qa/ranking/UQQARankingCell.h"
#include "routes/AccountRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Experts = "darenList.json";

QJsonArray experts(int count, int from = 1)
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows << QJsonObject{{"user_id", QString::number(92000 + i)}, {"nick_name", QString("达人%1").arg(i)}};
    return rows;
}

class AnswererRanking : public PageTest {};

TEST_F(AnswererRanking, ExpertsLoadOnOpeningAndFollowFromTheRow)
{
    const auto person = capture<routes::PersonalPage>();
    logIn();
    open(routes::AnswererRanking{});
    EXPECT_TRUE(shows("达人榜"));
    EXPECT_TRUE(shows("营养师林悦"));
    EXPECT_EQ(sandbox.last(Experts)["pageNo"], "1") << "the first page comes at once";
    EXPECT_EQ(sandbox.last(Experts)["pageSize"], "10");
    shot("answerer-ranking");

    tap("+ 关注");
    EXPECT_TRUE(shows("取消关注"));
    EXPECT_EQ(sandbox.last("focusOrNot.json")["status"], "0");

    tap("营养师林悦");
    EXPECT_FALSE(opened<routes::PersonalPage>()) << "a row's tap does nothing";
    tap("用户头像");
    EXPECT_TRUE(opened<routes::PersonalPage>());
    EXPECT_EQ(person->userId, "90005");
}

TEST_F(AnswererRanking, AFailedLoadKeepsTheRowsAndThePage)
{
    sandbox.answer(Experts, sandbox::ok(experts(10)));
    open(routes::AnswererRanking{});
    EXPECT_TRUE(shows("达人1"));

    sandbox.answer(Experts, sandbox::refuse("服务繁忙"));
    pullDown();
    settle();
    EXPECT_TRUE(showsNow("达人1")) << "a failed pull keeps the rows";
    fetchMore();
    sandbox.answer(Experts, sandbox::ok(experts(4, 11)));
    sandbox.clearRequests();
    fetchMore();
    EXPECT_EQ(sandbox.last(Experts)["pageNo"], "2") << "no page is skipped";
    EXPECT_EQ(list().rowCount(0), 14);
}

TEST_F(AnswererRanking, ARowShowsItsCountsAndTheFirstThreeWearCrowns)
{
    auto* page = push(new Page);
    auto* cell = page->add<UQQARankingCell>({0, 64, Screen::Width, UQQARankingCell::Height});
    const auto model = UQQARankingModel::from(QJsonObject{{"caina_count", 3}, {"yes_count", "12"}});
    EXPECT_EQ(model.sort, 0);
    cell->setModel(model);
    settle();
    EXPECT_TRUE(showsNow("3条被采纳,12个赞"));
    for (int row = 0; row < 4; ++row) {
        cell->setRow(row);
        settle();
        EXPECT_EQ(showsNow(QString("第%1名").arg(row + 1)), row < 3) << row;
    }
}

using MutualHelpCard = AnswererRanking;

TEST_F(MutualHelpCard, ShowsTodaysCountsAndClaimsTheRewardAfterLoggingIn)
{
    const auto web = capture<routes::Web>();
    auto* page = push(new Page);
    auto* card = page->add<UQAnsweredKingCell>({0, 64, Screen::Width, UQAnsweredKingCell::Height});
    EXPECT_FALSE(card->isVisible()) << "nothing to show yet";
    EXPECT_EQ(UQAnsweredKingCell::getCellHeight({}), 0);

    const UQHuzhuTopModel today{.display = true,
                                .h5_url = sandbox.address() + "/pages/reward",
                                .dashang = "5",
                                .dianzan = "2",
                                .huida = "7",
                                .beicaina = "1",
                                .beidianzan = "9"};
    card->setModel(today);
    settle();
    EXPECT_EQ(UQAnsweredKingCell::getCellHeight(today), 270);
    EXPECT_TRUE(showsNow("5 次"));
    EXPECT_TRUE(showsNow("1 条"));
    shot("mutual-help-card");

    tap("领取奖励");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    back();
    logIn();
    tap("领取奖励");
    EXPECT_TRUE(opened<routes::Web>());
    EXPECT_EQ(web->url, today.h5_url);
}

} // namespace
