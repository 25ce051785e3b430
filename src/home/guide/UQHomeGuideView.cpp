#include "home/guide/UQHomeGuideView.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr Duration Fade = 500ms;
}

UQHomeGuideView::UQHomeGuideView(const Frame& frame) : View(frame)
{
    setAccessibleName("新手引导");
}

void UQHomeGuideView::setRoundFrame(const Frame& frame)
{
    hole = frame;
    update();
}

void UQHomeGuideView::showInView(View* host, Action cancelBlock)
{
    onCancel = std::move(cancelBlock);
    setAlpha(0);
    host->addSubview(this);
    animateAlpha(1, Fade);
}

void UQHomeGuideView::unShow()
{
    if (std::exchange(isLeaving, true))
        return;
    animateAlpha(0, Fade, {this, &View::removeFromSuperview});
    onCancel();
}

bool UQHomeGuideView::touchedDown()
{
    unShow();
    return true;
}

bool UQHomeGuideView::handleEscape()
{
    unShow();
    return true;
}

void UQHomeGuideView::draw(QPainter& painter)
{
    QPainterPath shade;
    shade.addRect(bounds());
    shade.addEllipse(hole);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shade, QColor(0, 0, 0, 128));
}
