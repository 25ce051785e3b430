#pragma once

#include "models/HomePageBannerItem.h"
#include "models/MallRecords.h"
#include "platform/core/LatestRequest.h"
#include "ui/page/ZVSuperViewController.h"

class GridView;
class UQShopHeaderView;

/// "积分商城": the banners and the user's points, the categories, and the goods of the first page.
class UQShopController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void downloadMyPointsInfo();
    void showBanners(const QList<HomePageBannerItem>& banners);
    void openBanner(int index);
    void openCategory(const UQGoodsCategoryModel& category);
    void openGoods(const UQGoodsDetailModel& goods);

    GridView* collectionView = nullptr;
    UQShopHeaderView* headerView = nullptr;
    QList<HomePageBannerItem> bannerList;
    QList<UQGoodsCategoryModel> goodsCategoryList;
    QList<UQGoodsDetailModel> goodsList;
    /// None until the server has told them.
    std::optional<int> myPoints;
    LatestRequest pointsRequest;
};
