#include "community/posts/row/UQHealthCircleLine.h"

#include "ui/Theme.h"

UQHealthCircleLine::UQHealthCircleLine(const Frame& frame)
    : View(frame), lineView(add<Hairline>({}, Theme::LightLine))
{
    setBackgroundColor(Theme::PaleLine);
    layoutSubviews();
}

void UQHealthCircleLine::layoutSubviews()
{
    lineView->setFrame({0, frame().height() - Hairline::Thickness, frame().width(), Hairline::Thickness});
}
