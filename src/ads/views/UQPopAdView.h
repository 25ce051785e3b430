#pragma once

#include "ads/AdEntry.h"
#include "platform/controls/Popup.h"

/// The frame of a pop-up advertisement, hanging from its close mark. A tap beside it closes it.
///
///     popAlertView = new UQPopAdView(*entry, view);
///     popAlertView->present();
class UQPopAdView : public Popup {
public:
    /// Takes over the view that the waterfall has delivered for the entry.
    UQPopAdView(const AdEntry& entry, View* adView);

private:
    void addCloseMark(AdPartner partner);
};
