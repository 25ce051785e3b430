#include "home/cards/UQHomeHealthWarCell.h"

#include "platform/controls/ImageView.h"
#include "routes/InfoRoutes.h"
#include "services/PageJumps.h"
#include "ui/carousels/cycleScrollView.h"

namespace {

constexpr QSizeF PictureSize((Screen::Width - 30) / 2, (Screen::Width - 30) / 290 * 80);
constexpr qsizetype PicturesPerPage = 2;

View* campaignPage(const Frame& frame, const QList<UQHomeHealthWarCell::Campaign>& campaigns)
{
    auto* page = new View(frame);
    qreal x = 10;
    for (const auto& campaign : campaigns) {
        auto* picture = page->add<ImageView>({{x, 0}, PictureSize});
        picture->setImageWithURL(campaign.img_url);
        picture->setAccessibleName(campaign.title);
        picture->setOnTap(
            {page, [campaign] { PublicConfig::jumpWebView(campaign.web_url, campaign.title); }});
        x = picture->right() + 10;
    }
    return page;
}

} // namespace

UQHomeHealthWarCell::UQHomeHealthWarCell(const Frame& frame)
    : View(frame),
      banner(add<cycleScrollView>(
          {0, UQHomeCommonTopView::Height + 15, Screen::Width, PictureSize.height() + 30}))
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
