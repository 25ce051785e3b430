#include "mine/center/UQMyCenterCell.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal IconSize = 28;
constexpr qreal TitleLeft = 56;
constexpr qreal TitleWidth = 84;
constexpr qreal DetailRight = 31;

} // namespace

UQMyCenterCell::UQMyCenterCell(const Frame& frame)
    : View(frame),
      detail(add<Label>(
          {TitleLeft + TitleWidth, 0, frame.width() - TitleLeft - TitleWidth - DetailRight, Height}, "",
          TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignRight})),
      icon(add<ImageView>({Screen::SideMargin, (Height - IconSize) / 2, IconSize, IconSize})),
      title(add<Label>({TitleLeft, 0, TitleWidth, Height})),
      lineView(add<Hairline>(
          {TitleLeft, Height - Hairline::Thickness, frame.width() - TitleLeft, Hairline::Thickness},
          Theme::LightLine))
{
    setBackgroundColor(Qt::white);
    add<ImageView>({frame.width() - 22, 20, 6, 10}, "rightarrow");
}

void UQMyCenterCell::showEntry(const MyInfoEntity& entry)
{
    icon->setPicture(entry.Icon);
    title->setText(entry.TitleName);
    detail->setText(entry.Memory);
}

void UqMyCenterHealthCell::setHealthPoint(int healthPoint, int undoneTasks)
{
    detail->setPieces({{QString::number(healthPoint), {.color = QColor(252, 189, 41)}},
                       {"经验值"},
                       {"  "},
                       {QString::number(undoneTasks), {.color = QColor(255, 89, 89)}},
                       {"个未完成任务"}});
}
