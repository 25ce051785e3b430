#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQShopController: the points mall's first page.
struct Shop {};

/// UQShopCategoryController.
struct ShopCategory {
    int goodsCategoryType = 0;
    QString titleString;
};

/// UQGoodsDetailController.
struct Goods {
    QString goodsId;
};

/// UQOrdersController.
struct MyOrders {};

/// UQAddressController, opened for editing the addresses.
struct DeliveryAddresses {};

/// YouzanWebVC.
struct WebShop {
    QString loadUrl;
};

} // namespace routes
