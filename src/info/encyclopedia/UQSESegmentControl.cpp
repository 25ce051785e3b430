#include "info/encyclopedia/UQSESegmentControl.h"

#include "ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal BorderWidth = 0.5;

} // namespace

UQSESegmentControl::UQSESegmentControl(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    const qreal half = frame.width() / 2;
    for (const QString title : {"科室分类", "典型人群"}) {
        const int index = int(buttons.size());
        auto* button = add<Button>({index * half, 0, half, frame.height()}, title,
                                   TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
        button->setOnTap({this, [this, index] { onSelected(index); }});
        buttons << button;
    }
    buttons[0]->setTitleColor(Qt::white);
}

void UQSESegmentControl::setSelectedIndex(int index)
{
    if (index == selected || index < 0 || index >= buttons.size())
        return;
    selected = index;
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setTitleColor(i == selected ? QColor(Qt::white) : Theme::HintText);
    update();
}

void UQSESegmentControl::onSelected(int index)
{
    // The chosen half takes no taps.
    if (index == selected)
        return;
    setSelectedIndex(index);
    segmentControlValueChanged(index);
}

void UQSESegmentControl::draw(QPainter& painter)
{
    const QRectF pill = QRectF(bounds()).adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
    const qreal radius = pill.height() / 2;
    QPainterPath outline;
    outline.addRoundedRect(pill, radius, radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::HintText, BorderWidth));
    painter.setBrush(Qt::white);
    painter.drawPath(outline);

    const qreal half = pill.width() / 2;
    const QRectF chosen(pill.left() + selected * half, pill.top(), half, pill.height());
    QPainterPath side;
    side.addRect(chosen);
    painter.fillPath(outline.intersected(side), Theme::Blue);
}
