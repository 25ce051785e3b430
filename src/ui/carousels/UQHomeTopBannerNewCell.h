#pragma once

#include "models/HomePageBannerItem.h"
#include "ui/carousels/TopBanner.h"

/// A carousel of activities, each of which opens its own target.
class UQHomeTopBannerNewCell : public TopBanner {
public:
    explicit UQHomeTopBannerNewCell(const Frame& frame = {0, 0, Screen::Width, CarouselHeight});

    void reloadate(const QList<HomePageBannerItem>& activities);

private:
    void fillPage(ZVHomeBannerViewCell& page, int index) override;
    void openPage(int index) override;

    QList<HomePageBannerItem> bannerArray;
};
