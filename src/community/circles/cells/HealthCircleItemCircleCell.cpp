#include "community/circles/cells/HealthCircleItemCircleCell.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal MarkSize = 16;
constexpr qreal MarkGap = 5;
constexpr qreal TitleHeight = 20;
constexpr QColor HotColor{0xff, 0x4e, 0x00};
/// The bottom line stops short of the cell's edges, further on the side away from the other column.
constexpr qreal NearInset = 10;
constexpr qreal FarInset = 5;

} // namespace

HealthCircleItemCircleCell::HealthCircleItemCircleCell(const Frame& frame)
    : View(frame),
      titleLabel(add<Label>({}, QString(), TextStyle{.size = Theme::BodySize, .color = Theme::Text})),
      icon(add<Label>({}, QString(),
                      TextStyle{.size = Theme::TinySize, .color = Qt::white, .align = Qt::AlignCenter})),
      bottomLine(add<Hairline>({}, Theme::LightLine)),
      leaderLine(add<Hairline>({}, Theme::LightLine))
{
    setBackgroundColor(Qt::white);
    icon->setCornerRadius(2);
}

void HealthCircleItemCircleCell::initCellWithRow(int row, const UQTalkingModel& topic)
{
    shownRow = row;
    titleLabel->setText(topic.talkingId ? '#' + topic.talkingName + '#' : topic.talkingName);

    icon->setVisible(topic.type != 0);
    leader = topic.type != 0 ? MarkedLeader : PlainLeader;
    icon->setText(topic.type == 1 ? "热" : "荐");
    icon->setBackgroundColor(topic.type == 1 ? HotColor : Theme::Blue);

    leaderLine->setVisible(row % 2 == 1);
    // The lines between the columns step down the grid; the others keep what they had.
    if (row == 1 || row == 3 || row == 5) {
        leaderLineHeight = row == 3 ? 25 : 30;
        leaderLineBottom = row == 5 ? 5 : 10;
    }
    bottomLine->setHidden(row == 2 || row == 3);
    layoutSubviews();
}

void HealthCircleItemCircleCell::layoutSubviews()
{
    const qreal width = frame().width();
    const qreal height = frame().height();
    icon->setFrame({PlainLeader, (height - MarkSize) / 2, MarkSize, MarkSize});
    titleLabel->setFrame({leader, (height - TitleHeight) / 2, width - leader - MarkGap, TitleHeight});
    const bool right = shownRow % 2 == 1;
    const qreal left = right ? NearInset : FarInset;
    const qreal end = right ? FarInset : NearInset;
    bottomLine->setFrame({left, height - Hairline::Thickness, width - left - end, Hairline::Thickness});
    leaderLine->setFrame(
        {0, height - leaderLineBottom - leaderLineHeight, Hairline::Thickness, leaderLineHeight});
}
