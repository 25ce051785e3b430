#include "qa/main/QaTagMask.h"

#include "platform/controls/Label.h"
#include "ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QPointF HoleCentre{150, 86};
constexpr qreal HoleRadius = 18;
constexpr Frame NoteFrame{116, 106, 112, 31};
constexpr qreal NoteRadius = 15.5;
constexpr qreal RingWidth = 1.5;
constexpr QColor Dim{0, 0, 0, 0x99};

} // namespace

QaTagMask::QaTagMask(const Frame& frame) : View(frame)
{
    auto* note =
        add<Label>(NoteFrame, "滑动切换问题分类",
                   TextStyle{.size = Theme::CaptionSize, .color = Qt::white, .align = Qt::AlignCenter});
    note->setBackgroundColor(Theme::Blue);
    note->setCornerRadius(NoteRadius);
}

void QaTagMask::draw(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath dimmed;
    dimmed.addRect(bounds());
    QPainterPath hole;
    hole.addEllipse(HoleCentre, HoleRadius, HoleRadius);
    painter.fillPath(dimmed.subtracted(hole), Dim);
    painter.setPen(QPen(Qt::white, RingWidth, Qt::DashLine));
    painter.drawEllipse(HoleCentre, HoleRadius, HoleRadius);
}
