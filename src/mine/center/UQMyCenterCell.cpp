#include "mine/center/UQMyCenterCell.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

UQMyCenterCell::UQMyCenterCell(const Frame& frame)
    : View(frame),
      detail(add<Label>(
          {140, 0, frame.width() - 171, Height}, "",
          TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignRight})),
      icon(add<ImageView>({15, 11, 28, 28})),
      title(add<Label>({56, 0, 84, Height})),
      lineView(add<Hairline>({56, Height - 0.5, frame.width() - 56, 0.5}, Theme::LightLine))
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
