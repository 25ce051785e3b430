#include "ads/views/UQPopAdView.h"

#include "ads/AdSizes.h"
#include "platform/controls/Button.h"

namespace {

constexpr qreal CornerRadius = 5;
/// The narrow partners' cards are centred in a frame of this width, and the close mark keeps to its corner.
constexpr qreal NarrowFrameWidth = 300;
/// The close mark hangs on a white cord above the card's right corner.
constexpr qreal MarkRight = 25;
constexpr qreal MarkTop = 25;
constexpr qreal MarkSize = 30;
constexpr qreal CordWidth = 2;

} // namespace

UQPopAdView::UQPopAdView(const AdEntry& entry, View* adView) : Popup(Entrance::Fade, 0.6)
{
    setCancelsOnVeilTap(true);
    placeCard(popupFrameSize(entry.partner()), Qt::white, CornerRadius);
    card()->setTop(std::floor(card()->top())); // Or card and picture would round to different heights.
    card()->addSubview(adView);
    adView->setCenter(card()->bounds().center());
    adView->setCornerRadius(CornerRadius);
    addCloseMark(entry.partner());
}

void UQPopAdView::addCloseMark(AdPartner partner)
{
    const bool isNarrow =
        partner == AdPartner::Adwo || partner == AdPartner::AdView || partner == AdPartner::SouMi;
    const qreal inset = isNarrow ? (NarrowFrameWidth - card()->frame().width()) / 2 : 0;

    View* stage = card()->superview();
    auto* mark =
        stage->add<Button>({Screen::Width - MarkRight - MarkSize - inset, MarkTop, MarkSize, MarkSize},
                           Picture("icon__homex"), "关闭广告");
    mark->setOnTap({this, [this] { cancel(); }});

    auto* cord = stage->add<View>(
        {mark->center().x() - CordWidth / 2, mark->bottom(), CordWidth, card()->top() - mark->bottom()});
    cord->setBackgroundColor(Qt::white);
    cord->setInteractive(false);
}
