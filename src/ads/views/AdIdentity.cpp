#include "ads/views/AdIdentity.h"

AdIdentity::AdIdentity(const Frame& frame)
    : Label(frame, "广告", TextStyle{.size = 12, .color = 0xdddddd, .align = Qt::AlignCenter})
{
    // The pale words must stay readable on any picture.
    setBackgroundColor(QColor(0, 0, 0, 120));
    setCornerRadius(2);
}

void AdIdentity::setADBySuperView(View& view)
{
    if (std::ranges::any_of(view.children(), [](QObject* child) { return dynamic_cast<AdIdentity*>(child); }))
        return;
    Frame corner{0, 0, 28, 15};
    corner.moveBottomRight(view.bounds().bottomRight() - QPointF(2, 2));
    view.addSubview(new AdIdentity(corner));
}
