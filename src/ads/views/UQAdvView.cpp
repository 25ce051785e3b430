#include "ads/views/UQAdvView.h"

#include "platform/clients/AdNetworkView.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

UQAdvView::UQAdvView(const Frame& frame) : View(frame)
{
    add<Label>({Screen::Width - 46, UQAdvCell::NetworkBannerHeight + 6, 36, 15}, "推广",
               TextStyle{.size = Theme::CaptionSize, .color = Qt::white, .align = Qt::AlignCenter})
        ->setBackgroundColor(0xcccccc);
    add<Hairline>({0, frame.height() - 1, frame.width(), 1}, Theme::PaleLine);
}

void UQAdvView::setAdSetId(const QString& placeId)
{
    if (sharedAdView)
        return;
    sharedAdView = add<AdNetworkView>({0, 0, Screen::Width, UQAdvCell::NetworkBannerHeight}, placeId);
    sharedAdView->start();
}
