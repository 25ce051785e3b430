#include "ui/bars/FqaTopView.h"

#include "ui/Theme.h"

FqaTopView::FqaTopView(const Frame& frame, const QStringList& titles)
    : SegmentBar(frame, {.bottomColor = Theme::LightLine, .indicatorSlides = true})
{
    titleUnSelectColor = Theme::Text;
    setTitles(titles);
    select(0);
}

void FqaTopView::moveStopLightLineView(int index)
{
    if (index >= 0 && index <= 2)
        freshBtn(index);
}

void FqaTopView::moveLightLineView(qreal progress)
{
    indicator->setLeft(2 * indicator->frame().width() * progress);
}
