#pragma once

#include "models/MallRecords.h"
#include "routes/MallRoutes.h"
#include "ui/lists/UQTableListSuperVC.h"

class GridView;

/// The goods of one category. For the speed-up cards on a partner hospital's network, it warns when the
/// network would not gain from them.
class UQShopCategoryController : public UQTableListSuperVC {
public:
    explicit UQShopCategoryController(const routes::ShopCategory& route)
        : goodsCategoryType(route.goodsCategoryType), titleString(route.titleString)
    {
    }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    static constexpr int SpeedCards = 1;

    void downloadGoods();
    void checkss();

    const int goodsCategoryType;
    const QString titleString;
    GridView* collectionView = nullptr;
    QList<UQGoodsDetailModel> goodsList;
    bool needShowPrompt = false;
};
