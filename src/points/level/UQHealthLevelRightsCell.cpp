#include "points/level/UQHealthLevelRightsCell.h"

#include "ui/Theme.h"

namespace {

constexpr qreal LineLeft = 24;
constexpr qreal DotSize = 11;
constexpr qreal TextLeft = 48;
constexpr qreal BadgeWidth = 52;
constexpr qreal BadgeHeight = 18;
constexpr qreal FirstRowTop = UQHealthLevelRightsCell::FirstRowExtra - UQHealthLevelRightsCell::RowExtra;
constexpr qreal BadgeTop = 6;
constexpr qreal ConditionTop = 27;
constexpr qreal RewardTop = 48;
constexpr qreal TextHeight = 18;
constexpr int MaxLevel = 25;
constexpr QColor Reached{Theme::IconGrey};
constexpr QColor Current = Theme::Orange;
constexpr QColor Ahead{Theme::SecondaryText};
constexpr QColor DotColour = Theme::Yellow;

} // namespace

UQHealthLevelRightsCell::UQHealthLevelRightsCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    line = add<View>({LineLeft - 0.5, 0, 1, frame.height()});
    line->setBackgroundColor(Theme::LightLine);
    dot = add<View>({LineLeft - DotSize / 2, 0, DotSize, DotSize});
    dot->setCornerRadius(DotSize / 2);
    dot->setBackgroundColor(DotColour);
    badge = add<Label>(
        {TextLeft, 0, BadgeWidth, BadgeHeight}, QString(),
        TextStyle{.size = Theme::CaptionSize, .color = Qt::white, .bold = true, .align = Qt::AlignCenter});
    badge->setCornerRadius(BadgeHeight / 2);
    const qreal textWidth = Screen::Width - RewardInset;
    conditionLabel =
        add<Label>({TextLeft, 0, textWidth, TextHeight}, QString(), TextStyle{.size = RewardFont});
    rewardLabel = add<Label>({TextLeft, 0, textWidth, TextHeight}, QString(),
                             TextStyle{.size = RewardFont, .lines = 0});
}

void UQHealthLevelRightsCell::fillCellWithValue(const UQLevelRight& entry, qint64 userLevel, bool first)
{
    const qint64 level = std::clamp<qint64>(entry.level, 0, MaxLevel);
    const QColor colour = level < userLevel ? Reached : level == userLevel ? Current : Ahead;
    const qreal top = first ? FirstRowTop : 0;

    // The timeline starts at the first dot and runs through every row below.
    line->setFrame({line->left(), first ? top + BadgeTop : 0, 1, frame().height()});
    dot->setFrame({dot->left(), top + BadgeTop + (BadgeHeight - DotSize) / 2, DotSize, DotSize});
    dot->setBackgroundColor(level == userLevel ? Current : DotColour);

    badge->setFrame({TextLeft, top + BadgeTop, BadgeWidth, BadgeHeight});
    badge->setText(QString("Lv.%1").arg(level));
    badge->setBackgroundColor(colour);

    conditionLabel->setFrame({TextLeft, top + ConditionTop, conditionLabel->frame().width(), TextHeight});
    conditionLabel->setText(QString("晋级条件：%1").arg(entry.conditions));
    conditionLabel->setTextColor(colour);

    const QString reward = QString("权益奖励：%1").arg(entry.reward);
    rewardLabel->setFrame(
        {TextLeft, top + RewardTop, rewardLabel->frame().width(), frame().height() - top - RewardTop});
    rewardLabel->setTextStyle(
        TextStyle{.size = RewardFont, .color = colour, .align = Qt::AlignTop, .lines = 0});
    rewardLabel->setText(reward);
}
