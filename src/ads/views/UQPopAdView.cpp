#include "ads/views/UQPopAdView.h"

#include "ads/AdSizes.h"
#include "platform/controls/Button.h"

namespace {
constexpr qreal CornerRadius = 5;
}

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
    const qreal inset = isNarrow ? (300 - card()->frame().width()) / 2 : 0;

    View* stage = card()->superview();
    auto* mark =
        stage->add<Button>({Screen::Width - 55 - inset, 25, 30, 30}, Picture("icon__homex"), "关闭广告");
    mark->setOnTap({this, [this] { cancel(); }});

    auto* cord =
        stage->add<View>({mark->center().x() - 1, mark->bottom(), 2, card()->top() - mark->bottom()});
    cord->setBackgroundColor(Qt::white);
    cord->setInteractive(false);
}
