#include "ads/views/AdIdentity.h"

#include "ui/Theme.h"

namespace {
/// The margin of a news row, so that the badge lines up with the rows around it.
constexpr qreal Margin = 10;
constexpr QSizeF BadgeSize{28, 15};
constexpr qreal BadgeRadius = 2;
} // namespace

AdIdentity::AdIdentity(const Frame& frame)
    : Label(frame, "广告", TextStyle{.size = Theme::TinySize, .color = Qt::white, .align = Qt::AlignCenter})
{
    // The pale words must stay readable on any picture.
    setBackgroundColor(QColor(0, 0, 0, 100));
    setCornerRadius(BadgeRadius);
}

void AdIdentity::setADBySuperView(View& view)
{
    if (std::ranges::any_of(view.children(), [](QObject* child) { return dynamic_cast<AdIdentity*>(child); }))
        return;
    Frame corner{{0, 0}, BadgeSize};
    corner.moveBottomRight(view.bounds().bottomRight() - QPointF(Margin, Margin));
    view.addSubview(new AdIdentity(corner));
}
