#pragma once

#include "ads/AdEntry.h"
#include "ui/carousels/TopBanner.h"

/// The advertisements across the top of the home page, with room below them for the department pill.
class UQHomeTopBannerCell : public TopBanner {
public:
    static constexpr qreal Height = CarouselHeight + 30;

    explicit UQHomeTopBannerCell(const Frame& frame);

    void reloadate(const QList<UQAdvModel>& entries);
    bool hasEntries() const { return !bannerArray.isEmpty(); }

private:
    void fillPage(ZVHomeBannerViewCell& page, int index) override;
    void openPage(int index) override;

    QList<AdEntryPtr> bannerArray;
};
