#include "home/cards/UQHomeHealthWarCell.h"

#include "platform/controls/ImageView.h"
#include "routes/InfoRoutes.h"
#include "services/PageJumps.h"
#include "ui/carousels/cycleScrollView.h"

namespace {

constexpr qreal PictureGap = 10;
/// Two pictures of 290 by 80 to a page, with a gap on either side and between them.
constexpr QSizeF PictureSize((Screen::Width - 3 * PictureGap) / 2,
                             (Screen::Width - 3 * PictureGap) / 290 * 80);
constexpr qreal BannerTop = 15;
constexpr qreal BannerFoot = 30;
constexpr qsizetype PicturesPerPage = 2;

View* campaignPage(const Frame& frame, const QList<UQHomeHealthWarCell::Campaign>& campaigns)
{
    auto* page = new View(frame);
    qreal x = PictureGap;
    for (const auto& campaign : campaigns) {
        auto* picture = page->add<ImageView>({{x, 0}, PictureSize});
        picture->setImageWithURL(campaign.img_url);
        picture->setAccessibleName(campaign.title);
        picture->setOnTap(
            {page, [campaign] { PublicConfig::jumpWebView(campaign.web_url, campaign.title); }});
        x = picture->right() + PictureGap;
    }
    return page;
}

} // namespace

UQHomeHealthWarCell::UQHomeHealthWarCell(const Frame& frame)
    : View(frame),
      banner(add<cycleScrollView>(
          {0, UQHomeCommonTopView::Height + BannerTop, Screen::Width, PictureSize.height() + BannerFoot}))
{
    setBackgroundColor(Qt::white);
    auto* topView = add<UQHomeCommonTopView>(UQHomeCommonTopView::Bounds);
    topView->setMoreTitle("      >", "健康来战");
    topView->moreBtnClick = {this, [] { routes::push(routes::HealthCampaigns{.title = "健康来战"}); }};

    banner->loadDefaultData();
    banner->is_need_cycle_move = false;
    reloadData({});
}

void UQHomeHealthWarCell::reloadData(const QList<Campaign>& campaigns)
{
    setSize({Screen::Width, campaigns.isEmpty() ? UQHomeCommonTopView::Height : Height});
    banner->setVisible(!campaigns.isEmpty());
    banner->reload(int((campaigns.size() + PicturesPerPage - 1) / PicturesPerPage),
                   [campaigns](const Frame& frame, int page) {
                       return campaignPage(frame, campaigns.mid(page * PicturesPerPage, PicturesPerPage));
                   });
}
