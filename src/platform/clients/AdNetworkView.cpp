#include "platform/clients/AdNetworkView.h"

#include "platform/controls/Label.h"
#include "platform/device/Simulator.h"

AdNetworkView::AdNetworkView(const Frame& frame, const QString& placeId) : View(frame), placeId(placeId) {}

void AdNetworkView::start()
{
    if (configuration().isSimulated() && configuration().value("device/ads") != "none")
        Clock::after(0ms, {this, &AdNetworkView::showStandIn});
    else
        Clock::after(0ms, {this, [this] { onFailed(); }});
}

void AdNetworkView::showStandIn()
{
    removeAllSubviews();
    setBackgroundColor(0xFFF6E8);
    add<Label>(bounds(), "模拟广告", TextStyle{.size = 15, .color = Simulator::Accent})
        ->setAlignment(Qt::AlignCenter);
    setOnTap(
        {this, [this] {
             Simulator::ask("广告落地页", "广告位 " + placeId, {{"关闭", {this, [this] { onDismissed(); }}}});
             onClicked();
         }});
    onShown();
}
