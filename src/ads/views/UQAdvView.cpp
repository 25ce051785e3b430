#include "ads/views/UQAdvView.h"

#include "platform/clients/AdNetworkView.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

/// The "推广" tag under the banner's right end.
constexpr QSizeF TagSize{36, 15};
constexpr qreal TagRight = 10;
constexpr qreal TagGap = 6;
constexpr qreal LineThickness = 1;

} // namespace

UQAdvView::UQAdvView(const Frame& frame) : View(frame)
{
    add<Label>(
        {{Screen::Width - TagRight - TagSize.width(), UQAdvCell::NetworkBannerHeight + TagGap}, TagSize},
        "推广", TextStyle{.size = Theme::CaptionSize, .color = Qt::white, .align = Qt::AlignCenter})
        ->setBackgroundColor(Theme::GreyFill);
    add<Hairline>({0, frame.height() - LineThickness, frame.width(), LineThickness}, Theme::PaleLine);
}

void UQAdvView::setAdSetId(const QString& placeId)
{
    if (sharedAdView)
        return;
    sharedAdView = add<AdNetworkView>({0, 0, Screen::Width, UQAdvCell::NetworkBannerHeight}, placeId);
    sharedAdView->start();
}
