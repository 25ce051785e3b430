#include "booking/doctor/UQGHBookingItemView.h"

#include "booking/BookingLook.h"
#include "ui/Theme.h"

UQGHBookingItemView::UQGHBookingItemView(const Frame& frame) : View(frame)
{
    const qreal width = frame.width();
    titleLabel = add<Label>({0, 7, width, 18}, QString(),
                            TextStyle{.size = Theme::CaptionSize, .bold = true, .align = Qt::AlignCenter});
    timeLabel =
        add<Label>({0, 0, width, 14}, QString(),
                   TextStyle{.size = Theme::TinySize, .color = Theme::Blue, .align = Qt::AlignCenter});
    add<Hairline>({0, frame.height() - 1, width, 0.5}, Theme::LightLine);
    add<Hairline>({width - 1, 0, 0.5, frame.height()}, Theme::LightLine);
}

void UQGHBookingItemView::updateBy(const UQGHBookingModelItem& slot)
{
    const bool isNumbered = !slot.Id.isEmpty();
    titleLabel->setText(isNumbered ? slot.Id + "号" : QString());
    timeLabel->setText(slot.GhTime);
    timeLabel->setTop(isNumbered ? 28 : 18);
}

void UQGHBookingItemView::setPressed(bool pressed)
{
    setBackgroundColor(pressed ? Theme::PaleBlue : QColor(Qt::white));
}
