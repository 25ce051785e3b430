#include "community/people/experts/UQSuperManItemVC.h"
#include "community/people/experts/UQTopManGroupVC.h"
#include "platform/scroll/ListView.h"
#include "routes/PeopleRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Ranking = "rankingList.json";
const QString Followed = "focusOrFensiList.json";

QJsonArray people(int count, int from = 1)
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows << QJsonObject{{"user_id", QString::number(91000 + i)},
                            {"nick_name", QString("关注的人%1").arg(i)},
                            {"status", 1},
                            {"fensi_count", 5}};
    return rows;
}

class Experts : public PageTest {
protected:
    int rows()
    {
        for (QWidget* view : window().findChildren<QWidget*>())
            if (auto* list = dynamic_cast<ListView*>(view); list && list->isVisible())
                return list->rowCount(0);
        return -1;
    }

    void fetchMore()
    {
        for (QWidget* view : window().findChildren<QWidget*>())
            if (auto* list = dynamic_cast<ListView*>(view); list && list->isVisible())
                list->scrollToBottom(false);
        settle();
        drag({187, 500}, {187, 300});
        settle();
    }
};

TEST_F(Experts, TheWeekAndTheMonthWithTheUsersBeans)
{
    const auto person = capture<routes::PersonalPage>();
    logIn();
    sandbox.answer("userScoreInfo.json",
                   sandbox::ok(QJsonObject{{"week_score", 12}, {"month_score", "345"}}));
    open(routes::ExpertRankings{});
    EXPECT_TRUE(shows("达人排行榜"));
    EXPECT_TRUE(shows("本周共获得12豆，本月共获得345豆"));
    EXPECT_TRUE(shows("营养师林悦"));
    EXPECT_TRUE(showsNow("128豆"));
    EXPECT_FALSE(showsNow("+ 关注")) << "the rankings only show people";
    EXPECT_EQ(sandbox.count(Ranking), 2) << "both ranges load at once";
    EXPECT_EQ(sandbox.last(Ranking)["pageSize"], "100");
    shot("experts-week");

    tap("月排行");
    EXPECT_TRUE(shows("412豆"));
    EXPECT_FALSE(showsNow("128豆"));

    tap("西湖边的老周");
    EXPECT_TRUE(opened<routes::PersonalPage>());
    EXPECT_EQ(person->userId, "90002");
    back();

    tap("规则");
    EXPECT_TRUE(opened<routes::ExpertRankingRules>());
    EXPECT_TRUE(shows("排行榜规则"));
}

TEST_F(Experts, TheBeansLineSetsItsNumbersApart)
{
    const QList<Label::Piece> pieces = UQTopManGroupVC::beansLine("12", "345");
    QString whole;
    for (const Label::Piece& piece : pieces)
        whole += piece.text;
    EXPECT_EQ(whole, "本周共获得12豆，本月共获得345豆");
    EXPECT_EQ(pieces[1].text, "12");
    EXPECT_EQ(pieces[1].emphasis.size, 20);
    EXPECT_EQ(pieces[3].text, "345");
    EXPECT_EQ(pieces[3].emphasis.color, QColor(0x339ee2));
}

TEST_F(Experts, AnAdvertisementsRankingSaysWhenItIsEmpty)
{
    sandbox.answer(Ranking, sandbox::ok(QJsonArray()));
    open(routes::Experts{});
    EXPECT_TRUE(shows("暂无数据!"));
    EXPECT_EQ(sandbox.last(Ranking)["type"], "0");
}

TEST_F(Experts, FollowedPeoplePageByPageAndUnfollowingTakesTheRowAway)
{
    logIn();
    sandbox.answer(Followed, sandbox::ok(people(10)));
    open(routes::Experts{.followedBy = "90001"});
    EXPECT_TRUE(shows("关注的人"));
    EXPECT_TRUE(shows("关注的人1"));
    EXPECT_EQ(sandbox.last(Followed)["re_user_id"], "90001");
    EXPECT_EQ(sandbox.last(Followed)["type"], "1");

    sandbox.answer(Followed, sandbox::refuse("服务繁忙"));
    fetchMore();
    EXPECT_TRUE(shows("服务繁忙")) << "this list says why";
    sandbox.answer(Followed, sandbox::ok(people(3, 11)));
    sandbox.clearRequests();
    fetchMore();
    EXPECT_EQ(sandbox.last(Followed)["pageNo"], "2") << "the failed page is asked again";
    EXPECT_EQ(rows(), 13);
    sandbox.clearRequests();
    fetchMore();
    EXPECT_EQ(sandbox.count(Followed), 0) << "a short page was the last";

    sandbox.answer("focusOrNot.json", sandbox::refuse("操作失败"));
    tap("取消关注");
    EXPECT_EQ(rows(), 13) << "a failure keeps the row";
    sandbox.answer("focusOrNot.json", sandbox::ok());
    tap("取消关注");
    EXPECT_EQ(sandbox.last("focusOrNot.json")["status"], "1");
    EXPECT_EQ(rows(), 12);
}

TEST_F(Experts, TheStripRanksTheExpertsAndOpensThem)
{
    const auto person = capture<routes::PersonalPage>();
    auto* page = push(new Page);
    auto* strip = page->add<UQSuperManItemVC>({0, 100, Screen::Width, UQSuperManItemVC::Height});
    strip->getTopManList();
    settle();
    EXPECT_TRUE(shows("营养师林悦"));
    EXPECT_EQ(strip->list().size(), 7);
    shot("experts-strip");

    sandbox.answer("darenList.json", sandbox::refuse("服务繁忙"));
    strip->getTopManList();
    settle();
    EXPECT_EQ(strip->list().size(), 7) << "a failure keeps the strip";

    tap("西湖边的老周");
    EXPECT_TRUE(opened<routes::PersonalPage>());
    EXPECT_EQ(person->userId, "90002");
}

} // namespace
