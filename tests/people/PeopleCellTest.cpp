#include "routes/AccountRoutes.h"
#include "support/app/PageTest.h"
#include "ui/people/UQTopManCell.h"

namespace {

const QString Follow = "focusOrNot.json";

UQTopManModel person(const QString& userId, qint64 fans = 5, bool followed = false)
{
    return UQTopManModel::from(QJsonObject{{"user_id", userId},
                                           {"nick_name", "西湖边的老周"},
                                           {"descp", "支架术后一年"},
                                           {"fensi_count", fans},
                                           {"status", followed ? 1 : 0}});
}

class PeopleCell : public PageTest {
protected:
    UQTopManCell* showCell(const UQTopManModel& shown)
    {
        page = push(new Page);
        cell = page->add<UQTopManCell>({0, 100, Screen::Width, UQTopManCell::Height});
        cell->didTapWatchButton = {&owner, [this](const UQTopManModel& tapped) {
                                       toggleFollow(page, tapped, {&owner, [this](const UQTopManModel& now) {
                                                                       current = now;
                                                                       cell->initCell(now);
                                                                   }});
                                   }};
        cell->initCell(shown);
        current = shown;
        settle();
        return cell;
    }

    Page* page = nullptr;
    UQTopManCell* cell = nullptr;
    UQTopManModel current;
};

TEST_F(PeopleCell, FollowingCountsTheFanAndUnfollowingTakesItBack)
{
    logIn();
    showCell(person("90002", 5));
    EXPECT_TRUE(shows("+ 关注"));
    shot("people-cell");
    tap("+ 关注");
    EXPECT_TRUE(shows("取消关注"));
    EXPECT_EQ(sandbox.last(Follow)["status"], "0") << "the state before the change";
    EXPECT_EQ(current.fensiCount, 6);
    EXPECT_TRUE(current.status);

    tap("取消关注");
    EXPECT_TRUE(shows("+ 关注"));
    EXPECT_EQ(sandbox.last(Follow)["status"], "1");
    EXPECT_EQ(current.fensiCount, 5);

    sandbox.answer(Follow, sandbox::refuse("操作太频繁"));
    tap("+ 关注");
    settle();
    EXPECT_TRUE(showsNow("+ 关注")) << "a refusal changes nothing";
    EXPECT_EQ(current.fensiCount, 5);
}

TEST_F(PeopleCell, TheUsersOwnRowHasNoButtonUntilTheCellShowsAnother)
{
    const QString me = logIn();
    showCell(person(me));
    EXPECT_FALSE(showsNow("+ 关注"));
    EXPECT_EQ(cell->backgroundColor(), QColor(0xee, 0xee, 0xee));
    cell->initCell(person("90002"));
    settle();
    EXPECT_TRUE(showsNow("+ 关注"));
    EXPECT_EQ(cell->backgroundColor(), QColor(Qt::white));
}

TEST_F(PeopleCell, AVisitorIsAskedToLogInAndNothingIsSent)
{
    showCell(person("90002"));
    tap("+ 关注");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    EXPECT_EQ(sandbox.count(Follow), 0);
}

TEST(PeopleRecord, MissingFieldsReadAsNothing)
{
    const UQTopManModel bare = UQTopManModel::from(QJsonObject{{"user_id", 7}, {"score", 120}});
    EXPECT_EQ(bare.userid, "7");
    EXPECT_EQ(bare.score, "120");
    EXPECT_FALSE(bare.status);
    EXPECT_EQ(bare.isDaRen, 0);
}

} // namespace
