#include "mall/shop/UQShopController.h"

#include "Common/session/ZVUser_Info.h"
#include "api/PointsShopCalls.h"
#include "mall/shop/UQShopCell.h"
#include "mall/shop/UQShopHeaderView.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/scroll/GridView.h"
#include "routes/MallRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/WebRoutes.h"
#include "services/ActivityRoutes.h"
#include "services/LoginGate.h"
#include "services/PublicStatistics.h"
#include "services/SpeedCardShop.h"
#include "ui/carousels/cycleScrollView.h"

namespace {

enum Section { Categories = 0, Goods = 1 };

constexpr qreal KindHeight = 63;
constexpr qreal KindIconSize = 36;
constexpr ScrollInsets KindInsets{.top = 10, .left = 10, .bottom = 5, .right = 10};
constexpr ScrollInsets GoodsInsets{.top = 10, .left = 10, .bottom = 10, .right = 10};
constexpr qreal Spacing = 10;

/// The click codes of the four known categories.
QString categoryClickCode(int type)
{
    switch (type) {
    case 1:
        return "6";
    case 2:
        return "5";
    case 3:
        return "8";
    case 4:
        return "7";
    default:
        return {};
    }
}

/// A category: its icon above its name.
class UQShopKindCell : public View {
public:
    explicit UQShopKindCell(const Frame& frame)
        : View(frame),
          icon(add<ImageView>({(frame.width() - KindIconSize) / 2, 4, KindIconSize, KindIconSize})),
          title(add<Label>({0, KindIconSize + 8, frame.width(), 18}, QString(),
                           TextStyle{.size = Theme::CaptionSize, .align = Qt::AlignHCenter}))
    {
    }

    void initCellWith(const UQGoodsCategoryModel& category)
    {
        title->setText(category.name);
        icon->setImageWithURL(category.imgUrl.toString());
    }

private:
    ImageView* const icon;
    Label* const title;
};

} // namespace

void UQShopController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("积分商城");
    analyticsName = "积分商城页面";

    collectionView = add<GridView>(Screen::BelowNavBar);
    collectionView->setBackgroundColor(Theme::GroupedBackground);
    collectionView->lineSpacing = Spacing;
    collectionView->itemSpacing = Spacing;
    headerView =
        collectionView->keep<UQShopHeaderView>({0, 0, Screen::Width, UQShopHeaderView::PointsHeight});
    headerView->didClickPointsRecord = {
        this, [] {
            PublicStatistics::clickEvent(StatisticsArea::Shop, "3");
            PublicConfig::authenticateRun({appLifetime(), [] { routes::push(routes::PointsRecords{}); }});
        }};
    headerView->didClickPoints = {this, [] {
                                      if (!ZVUser_Info::hasLogin())
                                          PublicConfig::authenticateRun(Action());
                                  }};
    headerView->didClickMakePoints = {this, [] {
                                          Analytics::event("jfscsyzjfdj", "积分商城首页“赚积分”点击量");
                                          routes::push(routes::EarnPoints{});
                                      }};
    headerView->banner_scroll_view->onSelect = {this, &UQShopController::openBanner};
    headerView->initHeaderView(myPoints, ZVUser_Info::hasLogin());

    collectionView->sectionCount = [] { return 2; };
    collectionView->rowCount = [this](int section) {
        return int(section == Categories ? goodsCategoryList.size() : goodsList.size());
    };
    collectionView->sizeFor = [](RowIndex index) {
        if (index.section == Categories)
            return QSizeF((Screen::Width - 50) / 4, KindHeight);
        return UQShopCell::sizeFor((Screen::Width - 30) / 2, false);
    };
    collectionView->insetFor = [](int section) { return section == Categories ? KindInsets : GoodsInsets; };
    collectionView->headerHeightFor = [this](int section) {
        return section == Categories ? headerView->height() : 0.0;
    };
    collectionView->headerFor = [this](int section) -> View* {
        return section == Categories ? headerView : nullptr;
    };
    collectionView->rowFor = [this](RowIndex index) -> View* {
        if (index.section == Categories) {
            auto* cell = collectionView->reuse<UQShopKindCell>();
            cell->initCellWith(goodsCategoryList[index.row]);
            return cell;
        }
        auto* cell = collectionView->reuse<UQShopCell>();
        cell->initCellWith(goodsList[index.row]);
        return cell;
    };
    collectionView->onSelect = {this, [this](RowIndex index) {
                                    if (index.section == Categories)
                                        openCategory(goodsCategoryList[index.row]);
                                    else
                                        openGoods(goodsList[index.row]);
                                }};

    UQPointsShopRequest::getBannerList({this, &UQShopController::showBanners}, {});
    UQPointsShopRequest::getGoodsCategoryList({this,
                                               [this](const QList<UQGoodsCategoryModel>& categories) {
                                                   goodsCategoryList.append(categories);
                                                   collectionView->reloadData();
                                               }},
                                              {});
    UQPointsShopRequest::getHomeGoodsList({this,
                                           [this](const QList<UQGoodsDetailModel>& goods) {
                                               goodsList.append(goods);
                                               collectionView->reloadData();
                                           }},
                                          {});
}

void UQShopController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    PublicStatistics::beginLogPageView(StatisticsArea::Shop, "1");
    downloadMyPointsInfo();
}

void UQShopController::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    PublicStatistics::endLogPageView(StatisticsArea::Shop, "1");
}

void UQShopController::downloadMyPointsInfo()
{
    const QObject* asked = pointsRequest.renew();
    const auto shown = [this] {
        headerView->initHeaderView(myPoints, ZVUser_Info::hasLogin());
        collectionView->reloadData();
    };
    if (!ZVUser_Info::hasLogin()) {
        myPoints.reset();
        return shown();
    }
    UQPointsShopRequest::getMyScore({asked,
                                     [this, shown](int points) {
                                         myPoints = points;
                                         shown();
                                     }},
                                    {asked, shown});
}

void UQShopController::showBanners(const QList<HomePageBannerItem>& banners)
{
    bannerList = banners;
    if (bannerList.isEmpty())
        return;
    QStringList pictures;
    for (const HomePageBannerItem& banner : bannerList)
        pictures.append(banner.img_url);
    headerView->banner_scroll_view->reload(pictures);
    headerView->setShowsBanner(true);
    collectionView->reloadData();
}

void UQShopController::openBanner(int index)
{
    if (index < 0 || index >= bannerList.size())
        return;
    const HomePageBannerItem banner = bannerList[index];
    Analytics::event("jfscsybannerdj", "积分商城首页banner点击量");
    PublicStatistics::clickEvent(StatisticsArea::Shop, "2");
    if (ActivityRoutes::isWebPage(banner)) {
        return routes::push(routes::Web{.url = banner.wap_url,
                                        .title = banner.cat_title,
                                        .needHideShare = true,
                                        .cat_title = banner.cat_title});
    }
    if (banner.cat_type != "05")
        return;
    const QString goodsId = ActivityRoutes::productId(banner);
    if (goodsId.isEmpty())
        return UQScoreTool::jumpIntegrationList();
    routes::push(routes::Goods{.goodsId = goodsId});
    PublicStatistics::clickEvent(StatisticsArea::Shop, "2", goodsId);
}

void UQShopController::openCategory(const UQGoodsCategoryModel& category)
{
    if (const QString code = categoryClickCode(category.goodsCategoryType); !code.isEmpty())
        PublicStatistics::clickEvent(StatisticsArea::Shop, code);
    routes::push(
        routes::ShopCategory{.goodsCategoryType = category.goodsCategoryType, .titleString = category.name});
}

void UQShopController::openGoods(const UQGoodsDetailModel& goods)
{
    PublicStatistics::clickEvent(StatisticsArea::Shop, "9", goods.goodsId);
    routes::push(routes::Goods{.goodsId = goods.goodsId});
}
