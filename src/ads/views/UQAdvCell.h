#pragma once

#include "ads/UQAdvModelTool.h"

class AdNetworkView;

/// A row with one banner advertisement, from a slot, from one entry or from the advertising network.
class UQAdvCell : public View {
public:
    static constexpr qreal NetworkBannerHeight = Screen::Width / 320 * 50;
    static constexpr qreal getCellHeight() { return NetworkBannerHeight + 20; }

    explicit UQAdvCell(const Frame& frame = {0, 0, Screen::Width, getCellHeight()});

    /// Fills the row from a slot. Only the first call counts.
    void requestByAdSeatId(const QString& slotId);
    /// Whether the slot has delivered an advertisement.
    bool hasADV() const { return hasLoadSuccess; }

    /// Shows one entry: the operator's own, the advertising network's or Adwo's. Only the last calls back.
    void updateByAdvModel(const UQAdvModel& record);
    /// Shows the advertising network's banner for one of its places. Only the first call counts.
    void setAdSetId(const QString& placeId);

    Action onLoadSuccess;
    Action onLoadFail;
    /// The slot has nothing to show.
    Action onNoAd;

private:
    void showOwnPicture();
    void requestAdwo();
    void showPicture(const QString& url, const Action& shown, const Action& tapped);
    void networkBannerShown(const QString& placeId);
    void networkBannerClicked(const QString& placeId);

    std::unique_ptr<UQAdvModelTool> tool;
    AdEntryPtr advModel;
    AdNetworkView* sharedAdView = nullptr;
    View* picture = nullptr;
    bool hasLoadSuccess = false;
};
