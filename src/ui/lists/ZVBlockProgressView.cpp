#include "ui/lists/ZVBlockProgressView.h"

namespace {
constexpr QSizeF Block{5, 10};
constexpr qreal UsualGap = 3;
} // namespace

ZVBlockProgressView::ZVBlockProgressView(const Frame& frame) : View(frame)
{
    setInteractive(false);
}

void ZVBlockProgressView::updateBlockProgress(qreal progress)
{
    if (const qreal clamped = std::clamp<qreal>(progress, 0, 1); std::exchange(shown, clamped) != clamped)
        update();
}

void ZVBlockProgressView::draw(QPainter& painter)
{
    // The nearest whole number of blocks, spaced so that they fill the width.
    const qreal length = frame().width();
    const int count = std::max(qCeil((length + UsualGap) / (Block.width() + UsualGap) - 0.5), 2);
    const qreal pitch = (length - Block.width()) / (count - 1);
    painter.setClipRect(QRectF(0, 0, length * shown, height()));
    const QColor yellow(252, 209, 9, qRound(255 * (0.3 + 0.7 * shown)));
    for (int index = 0; index < count; ++index)
        painter.fillRect(QRectF({index * pitch, (height() - Block.height()) / 2}, Block), yellow);
}
