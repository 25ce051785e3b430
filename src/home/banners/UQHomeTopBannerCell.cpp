#include "home/banners/UQHomeTopBannerCell.h"

#include "Common/http/Address.h"
#include "api/StatisticsCalls.h"
#include "ui/carousels/ZVHomeBannerViewCell.h"
#include "ui/factory/Images.h"

namespace {

void reportImpression(AdEntry& entry)
{
    if (!entry.requestDisplay)
        HTTPRequest::addlogBy(AdLogType::Shown, entry.ad_vert_id, entry.position_id, entry.Id, {}, {});
    entry.showEvent();
    // Also for an entry without an address to ping: its page is made anew at every turn.
    entry.requestDisplay = true;
}

} // namespace

UQHomeTopBannerCell::UQHomeTopBannerCell(const Frame& frame) : TopBanner(frame, 22) {}

void UQHomeTopBannerCell::reloadate(const QList<UQAdvModel>& entries)
{
    bannerArray.clear();
    for (const UQAdvModel& entry : entries)
        bannerArray.append(AdEntry::make(entry));
    showPages(int(bannerArray.size()));
}

void UQHomeTopBannerCell::fillPage(ZVHomeBannerViewCell& page, int index)
{
    const AdEntryPtr entry = bannerArray[index];
    const auto loaded = [entry](const QImage& picture) {
        if (!picture.isNull())
            reportImpression(*entry);
    };
    page.setImageWithURL(Address::escape(entry->pic),
                         ComponentsFactory::drawOriginalImage(page.frame().size()), {this, loaded});
}

void UQHomeTopBannerCell::openPage(int index)
{
    const AdEntryPtr entry = bannerArray[index];
    entry->jumpVC();
}
