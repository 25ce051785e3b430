#include "ui/carousels/CycleScrollTextView.h"

#include "platform/pictures/Picture.h"

namespace {
/// A text that leaves less of the view free than this scrolls.
constexpr qreal Margin = 10;
constexpr Duration Step = 2 * Animation::FrameInterval;
constexpr Duration ShortestCycle = 1s;
} // namespace

CycleScrollTextView::CycleScrollTextView(const Frame& frame) : View(frame)
{
    setInteractive(false);
}

void CycleScrollTextView::setText(const QString& text)
{
    content = text;
    const qreal length = textWidth(text, textSize);
    scrolls = !text.isEmpty() && length + Margin > frame().width();
    cycleLength = scrolls ? length + space : frame().width();
    const qreal seconds = velocity > 0 ? (cycleLength - frame().width()) / velocity : 0;
    cycleTime = std::max(Duration(qRound(seconds * 1000)), ShortestCycle);
    line =
        std::make_unique<TextBlock>(text, TextStyle{.size = textSize}, QSizeF(Unbounded, frame().height()));
    beginCycle();
}

qreal CycleScrollTextView::scrollOffset() const
{
    return scrolls ? cycleLength * qreal(elapsed.count()) / qreal(cycleTime.count()) : 0;
}

void CycleScrollTextView::beginCycle()
{
    elapsed = {};
    update();
    if (!scrolls)
        return timer.stop();
    timer.start(pauseTimeIntervalBeforeScroll, {this, [this] {
                                                    timer.repeat(Step, {this, &CycleScrollTextView::step});
                                                }});
}

void CycleScrollTextView::step()
{
    elapsed += Step;
    if (elapsed >= cycleTime)
        return beginCycle();
    update();
}

void CycleScrollTextView::draw(QPainter& painter)
{
    if (!line)
        return;
    const QRectF place = centered(line->size(), {-scrollOffset(), 0, cycleLength, frame().height()});
    line->paint(painter, place, textColor);
    if (scrolls)
        line->paint(painter, place.translated(cycleLength, 0), textColor);
}
