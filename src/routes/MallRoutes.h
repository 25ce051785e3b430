#pragma once

#include "models/MallRecords.h"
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

/// UQAddressController, opened to choose the address of an order.
struct ChooseAddress {
    /// The id of the address that the order has now, 0 for none.
    int addressId = 0;
    Callback<const UQAddressModel&> didSelecteAddress;
};

/// UQEditAddressController: a new address without one.
struct EditAddress {
    std::optional<UQAddressModel> addressInfo;
    Callback<const UQAddressModel&> didSaveAddress;
    Callback<const UQAddressModel&> didUpdateAddress;
};

/// UQOrderComfirmController.
struct OrderConfirm {
    QString goodsId;
    int goodsNum = 1;
    bool isNeedAddressInfo = false;
    bool isPayWithPoints = false;
};

/// UQOrderDetailController.
struct OrderDetail {
    QString recordId;
};

/// YouzanWebVC.
struct WebShop {
    QString loadUrl;
};

} // namespace routes
