#include "ads/views/AdIdentity.h"

AdIdentity::AdIdentity(const Frame& frame)
    : Label(frame, "广告", TextStyle{.size = 12, .color = 0xdddddd, .align = Qt::AlignCenter})
{
}

void AdIdentity::setADBySuperView(View& view)
{
    if (std::ranges::any_of(view.children(), [](QObject* child) { return dynamic_cast<AdIdentity*>(child); }))
        return;
    Frame corner{0, 0, 25, 13};
    corner.moveBottomRight(view.bounds().bottomRight() + QPointF(1, 1));
    view.addSubview(new AdIdentity(corner));
}
