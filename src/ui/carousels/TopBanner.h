#pragma once

#include "ui/carousels/cycleScrollView.h"

class ZVHomeBannerViewCell;

/// A row with a carousel of promotions along its top. Without any it shows one blank page.
class TopBanner : public View {
public:
    static constexpr qreal CarouselHeight = Screen::Width / 320 * 125;

protected:
    /// `dotsDrop` moves the page dots down from their usual place.
    TopBanner(const Frame& frame, qreal dotsDrop);

    void showPages(int count);
    virtual void fillPage(ZVHomeBannerViewCell& page, int index) = 0;
    virtual void openPage(int index) = 0;

private:
    cycleScrollView* const topBanner_scroll_view;
    int pageCount = 0;
};
