#include "qa/hot/UQQAHotCell.h"

#include "ui/Theme.h"

namespace {

constexpr qreal Top = 15;
constexpr qreal MarkSize = 13;
constexpr qreal HotLeft = 10;
constexpr qreal RewardLeft = 28;
constexpr qreal TextLeft = 46;
constexpr qreal TextWidth = Screen::Width - 56;
constexpr qreal TextMost = 54;
constexpr qreal LineGap = 14;
/// Beyond the text: the room above it and below it, with the line.
constexpr qreal HeightBesideText = 30;

const TextStyle contentStyle{.size = Theme::BodySize, .color = Theme::Text, .lines = 0};

qreal textHeight(const UQQAHotModel& model)
{
    return std::min(TextMost, std::ceil(textSize(model.content, contentStyle, TextWidth).height()));
}

} // namespace

UQQAHotCell::UQQAHotCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    add<ImageView>({HotLeft, Top, MarkSize, MarkSize}, Picture("re"));
    isRewardIv = add<ImageView>({RewardLeft, Top, MarkSize, MarkSize}, Picture("shang"));
    isRewardIv->setAccessibleName("悬赏");
    contentLabel = add<Label>({TextLeft, Top, TextWidth, 0}, QString(), contentStyle);
    lineLabel = add<View>({0, 0, Screen::Width, 1});
    lineLabel->setBackgroundColor(Theme::GroupedBackground);
}

qreal UQQAHotCell::getCellHeightForModel(const UQQAHotModel& model)
{
    return textHeight(model) + HeightBesideText;
}

void UQQAHotCell::setModel(const UQQAHotModel& model)
{
    isRewardIv->setVisible(model.status);
    contentLabel->setText(model.content);
    contentLabel->setHeight(textHeight(model));
    lineLabel->setTop(contentLabel->bottom() + LineGap);
}
