#pragma once

#include "ads/views/UQAdvCell.h"

/// The advertising network's banner over a "推广" label.
class UQAdvView : public View {
public:
    static constexpr qreal Height = UQAdvCell::NetworkBannerHeight + 28;
    /// The height of a row that holds the view 10 points below its top.
    static constexpr qreal getCellHeight() { return Height + 10; }
    static UQAdvView* loadFrame() { return new UQAdvView({0, 0, Screen::Width, Height}); }

    explicit UQAdvView(const Frame& frame);

    /// Shows the banner of one of the network's places. Only the first call counts.
    void setAdSetId(const QString& placeId);

private:
    AdNetworkView* sharedAdView = nullptr;
};
