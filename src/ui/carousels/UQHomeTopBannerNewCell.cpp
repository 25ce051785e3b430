#include "ui/carousels/UQHomeTopBannerNewCell.h"

#include "services/ActivityRoutes.h"
#include "ui/carousels/ZVHomeBannerViewCell.h"

UQHomeTopBannerNewCell::UQHomeTopBannerNewCell(const Frame& frame) : TopBanner(frame, 30) {}

void UQHomeTopBannerNewCell::reloadate(const QList<HomePageBannerItem>& activities)
{
    bannerArray = activities;
    showPages(int(bannerArray.size()));
}

void UQHomeTopBannerNewCell::fillPage(ZVHomeBannerViewCell& page, int index)
{
    page.setWhiteBgImage(bannerArray[index].img_url);
}

void UQHomeTopBannerNewCell::openPage(int index)
{
    ActivityRoutes::open(bannerArray[index], ActivityRoutes::Reach::OutsideCommunity);
}
