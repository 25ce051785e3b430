#include "community/circles/tab/UQHealthTitleView.h"

#include "platform/controls/Button.h"
#include "ui/Theme.h"

namespace {

/// The white ring around the segments.
constexpr qreal RingWidth = 2;

} // namespace

UQHealthTitleView::UQHealthTitleView(const Frame& frame)
    : View(frame),
      findButton(addSegment(Segment::Feed, "发现")),
      circleButton(addSegment(Segment::Circles, "圈子"))
{
    // The white shows around the blue segment, which would otherwise melt into the bar.
    setBackgroundColor(Qt::white);
    setCornerRadius(frame.height() / 2);
    setBorder(Theme::Blue, 1);
    select(Segment::Feed);
}

Button* UQHealthTitleView::addSegment(Segment segment, const QString& title)
{
    const Frame inside = bounds().adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth);
    const qreal half = inside.width() / 2;
    auto* button = add<Button>(
        {inside.left() + (segment == Segment::Feed ? 0 : half), inside.top(), half, inside.height()}, title,
        TextStyle{.size = Theme::FootnoteSize});
    button->setCornerRadius(inside.height() / 2);
    button->setBackgroundColor(Theme::Blue, Button::Selected);
    button->setTitleColor(Qt::white, Button::Selected);
    button->setOnTap({this, [this, segment] { didSelect(segment); }});
    return button;
}

void UQHealthTitleView::select(Segment segment)
{
    findButton->setSelected(segment == Segment::Feed);
    circleButton->setSelected(segment == Segment::Circles);
}
