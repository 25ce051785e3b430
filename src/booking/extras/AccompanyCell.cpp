#include "booking/extras/AccompanyCell.h"

#include "ui/Theme.h"

namespace {

constexpr qreal Margin = 15;
constexpr qreal FirstLineTop = 38;
constexpr qreal LinePitch = 22;
constexpr qreal LineHeight = 20;
constexpr qreal DetailWidth = 240;
constexpr qreal RightColumnLeft = 260;
constexpr qreal RightColumnWidth = 100;

} // namespace

AccompanyCell::AccompanyCell(const Frame& frame) : View(frame)
{
    const TextStyle detail{.size = Theme::BodySize, .color = Theme::SecondaryText};
    const Qt::Alignment right = Qt::AlignRight;
    hospitalLabel = add<Label>({Margin, 12, 270, 22}, QString(), TextStyle{.size = Theme::HeadingSize});
    typeLabel = add<Label>({Margin, FirstLineTop, DetailWidth, LineHeight}, QString(), detail);
    timeLabel = add<Label>({Margin, FirstLineTop + LinePitch, DetailWidth, LineHeight}, QString(), detail);
    nameLabel =
        add<Label>({Margin, FirstLineTop + 2 * LinePitch, DetailWidth, LineHeight}, QString(), detail);

    statusLabel =
        add<Label>({RightColumnLeft + RightColumnWidth - 60, 13, 60, LineHeight}, QString(),
                   TextStyle{.size = Theme::MinorSize, .color = Qt::white, .align = Qt::AlignCenter});
    statusLabel->setCornerRadius(5);
    moneyLabel = add<Label>({RightColumnLeft, 48, RightColumnWidth, 22}, QString(),
                            TextStyle{.color = Theme::Orange, .align = right});
    conmentLabel =
        add<Label>({RightColumnLeft, FirstLineTop + 2 * LinePitch, RightColumnWidth, LineHeight}, QString(),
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
