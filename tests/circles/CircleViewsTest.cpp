#include "community/circles/cells/HealthCircleItemHeaderView.h"
#include "community/circles/cells/UQCircleCell.h"
#include "community/circles/cells/UQHealthVCCell.h"
#include "community/posts/row/UQCircleInfoHeaderView.h"
#include "routes/AccountRoutes.h"
#include "support/app/PageTest.h"
#include "ui/Theme.h"

namespace {

class CircleViews : public PageTest {
protected:
    Page* blankPage()
    {
        Page* page = push(new Page);
        page->setBackgroundColor(Theme::Background);
        return page;
    }
};

TEST_F(CircleViews, ACircleRowReportsItsButtonOnlyForAUserAndAHeaderItsIndex)
{
    Page* page = blankPage();
    auto* header = page->add<HealthCircleItemHeaderView>({0, 64, 375, HealthCircleItemHeaderView::Height});
    header->contenLabel->setText("我的圈子");
    header->index = 1;
    auto* row = page->add<UQHomeCircleCell>({0, 104, 375, UQCircleCell::Height});
    row->initCell({.circleName = "糖友之家", .circleId = 202, .friendCount = 12840});
    auto* compact = page->add<UQCircleCell>({0, 174, 375, UQCircleCell::CompactHeight});
    compact->adjustForSelectCircle();
    compact->initCell({.circleName = "好好睡觉", .friendCount = 4129});
    page->add<UQHealthVCCell>({0, 240, 90, 50})->initCellWithTitle("慢病");
    QList<qint64> reports;
    header->tapMore = {&owner, [&](int index) { reports << index; }};
    row->circleView->didTapButton = {&owner,
                                     [&](const UQMoreCircleModel& circle) { reports << circle.circleId; }};
    EXPECT_TRUE(shows("12840"));
    EXPECT_FALSE(showsNow("4129"));
    shot("circle-rows");

    tap("加入糖友之家");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    back();
    logIn();
    tap("加入糖友之家");
    tap("更多");
    EXPECT_EQ(reports, (QList<qint64>{202, 1}));
}

TEST_F(CircleViews, APostsOperationsFollowTheListTheRoleAndTheAuthor)
{
    using OwnList = UQCircleInfoHeaderView::OwnList;
    const QString me = logIn();
    const QStringList everyOperation{"删除", "取消置顶", "删除帖子", "取消收藏", "关注用户"};
    const struct {
        OwnList ownList;
        bool isManager;
        QString author;
        QStringList operations;
    } cases[] = {
        {OwnList::None, false, me, {}},
        {OwnList::None, false, "other", {"取消收藏", "关注用户"}},
        {OwnList::None, true, me, {"取消置顶", "删除帖子"}},
        {OwnList::None, true, "other", {"取消置顶", "删除帖子", "取消收藏", "关注用户"}},
        {OwnList::Posts, false, me, {"删除"}},
        {OwnList::Favourites, false, "other", {"取消收藏"}},
    };
    auto* header = blankPage()->add<UQCircleInfoHeaderView>({0, 64, 375, 100});
    for (const auto& each : cases) {
        header->ownList = each.ownList;
        header->isAdmin = header->isShowManagerOperate = each.isManager;
        header->initHeader({.isStore = true, .userId = each.author, .isTop = true});
        QStringList offered;
        if (canTap("帖子操作")) {
            tap("帖子操作");
            for (const QString& operation : everyOperation)
                if (texts().contains(operation))
                    offered << operation;
            back();
        }
        EXPECT_EQ(offered, each.operations);
    }
}

} // namespace
