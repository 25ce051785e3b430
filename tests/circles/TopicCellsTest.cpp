#include "community/circles/cells/HealthCircleItemCircleCell.h"
#include "community/circles/cells/HealthCircleItemImageCell.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "support/app/PageTest.h"
#include "ui/Theme.h"

namespace {

using Cell = HealthCircleItemCircleCell;

class TopicCells : public PageTest {};

TEST_F(TopicCells, ATopicTagShowsItsMarkAndTheNameBetweenHashSigns)
{
    const struct {
        UQTalkingModel topic;
        QString title;
        QString mark;
        qreal leader;
    } cases[] = {
        {{.talkingId = 301, .type = 1, .talkingName = "感冒"}, "#感冒#", "热", Cell::MarkedLeader},
        {{.talkingId = 302, .type = 2, .talkingName = "失眠"}, "#失眠#", "荐", Cell::MarkedLeader},
        {{.talkingId = 0, .type = 0, .talkingName = "护眼"}, "护眼", QString(), Cell::PlainLeader},
    };
    Cell cell({0, 0, 187, Cell::Height});
    for (const auto& c : cases) {
        cell.initCellWithRow(0, c.topic);
        EXPECT_EQ(cell.titleLabel->text(), c.title);
        EXPECT_EQ(cell.titleLabel->left(), c.leader);
        EXPECT_EQ(cell.icon->isVisibleTo(&cell), !c.mark.isEmpty());
        if (!c.mark.isEmpty())
            EXPECT_EQ(cell.icon->text(), c.mark);
    }
}

TEST_F(TopicCells, TheGridsLinesFollowThePosition)
{
    Cell cell({0, 0, 187, Cell::Height});
    const UQTalkingModel topic{.talkingId = 1, .talkingName = "快走"};
    const struct {
        int row;
        bool leaderLine;
        bool bottomLine;
        qreal lineLeft;
        qreal lineRight;
    } cases[] = {
        {1, true, true, 10, 187 - 5},  {0, false, true, 5, 187 - 10}, {2, false, false, 5, 187 - 10},
        {3, true, false, 10, 187 - 5}, {4, false, true, 5, 187 - 10}, {5, true, true, 10, 187 - 5},
    };
    for (const auto& c : cases) {
        cell.initCellWithRow(c.row, topic);
        EXPECT_EQ(cell.leaderLine->isVisibleTo(&cell), c.leaderLine) << c.row;
        EXPECT_EQ(cell.bottomLine->isVisibleTo(&cell), c.bottomLine) << c.row;
        EXPECT_EQ(cell.bottomLine->left(), c.lineLeft) << c.row;
        EXPECT_EQ(cell.bottomLine->right(), c.lineRight) << c.row;
    }
    cell.initCellWithRow(3, topic);
    EXPECT_EQ(cell.leaderLine->frame().height(), 25);
    cell.initCellWithRow(5, topic);
    EXPECT_EQ(cell.leaderLine->bottom(), Cell::Height - 5);
}

TEST_F(TopicCells, TheyLookRightInAGrid)
{
    Page* page = push(new Page);
    page->setBackgroundColor(Theme::GroupedBackground);
    const QList<UQTalkingModel> topics{{.talkingId = 1, .type = 1, .talkingName = "控糖小妙招"},
                                       {.talkingId = 2, .type = 2, .talkingName = "我和失眠说再见"},
                                       {.talkingId = 3, .talkingName = "产检那些事"},
                                       {.talkingId = 4, .talkingName = "护腰日常"}};
    for (int i = 0; i < topics.size(); ++i)
        page->add<Cell>({i % 2 * 187.5, 80 + i / 2 * Cell::Height, 187.5, Cell::Height})
            ->initCellWithRow(i, topics[i]);
    auto* person = page->add<HealthCircleItemImageCell>({20, 200, 70, 80});
    person->name->setText("王医生");
    person->rangeIcon->setText("1");
    person->rangeIcon->setBackgroundColor(Theme::Orange);
    person->icon->setPicture(Picture("icon_head-portrait"));
    EXPECT_TRUE(shows("#我和失眠说再见#"));
    EXPECT_TRUE(shows("王医生"));
    shot("topic-tags");
}

} // namespace
