#include "booking/extras/AccompanyCell.h"

#include "ui/Theme.h"

AccompanyCell::AccompanyCell(const Frame& frame) : View(frame)
{
    const TextStyle detail{.size = Theme::BodySize, .color = Theme::SecondaryText};
    const Qt::Alignment right = Qt::AlignRight;
    hospitalLabel = add<Label>({15, 12, 270, 22}, QString(), TextStyle{.size = Theme::HeadingSize});
    typeLabel = add<Label>({15, 38, 240, 20}, QString(), detail);
    timeLabel = add<Label>({15, 60, 240, 20}, QString(), detail);
    nameLabel = add<Label>({15, 82, 240, 20}, QString(), detail);

    statusLabel =
        add<Label>({300, 13, 60, 20}, QString(),
                   TextStyle{.size = Theme::MinorSize, .color = Qt::white, .align = Qt::AlignCenter});
    statusLabel->setCornerRadius(5);
    moneyLabel = add<Label>({260, 48, 100, 22}, QString(), TextStyle{.color = Theme::Orange, .align = right});
    conmentLabel =
        add<Label>({260, 82, 100, 20}, QString(),
                   TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText, .align = right});
}

void AccompanyCell::updateByData(const UQAccompanyModel& booking)
{
    hospitalLabel->setText(booking.hospitalName);
    typeLabel->setText(booking.type);
    timeLabel->setText(booking.time);
    nameLabel->setText(booking.name);
    moneyLabel->setText(booking.money);
    statusLabel->setText(booking.isFinish ? "已完成" : "待服务");
    statusLabel->setBackgroundColor(booking.isFinish ? Theme::Green : Theme::Blue);
    conmentLabel->setText(!booking.isFinish ? "" : booking.isComment ? "已评价" : "未评价");
}
