#include "mall/MallModule.h"

#include "mall/address/UQAddressController.h"
#include "mall/address/UQEditAddressController.h"
#include "mall/goods/UQGoodsDetailController.h"
#include "mall/order/UQOrderComfirmController.h"
#include "mall/orders/UQOrderDetailController.h"
#include "mall/orders/UQOrdersController.h"
#include "mall/shop/UQShopCategoryController.h"
#include "mall/shop/UQShopController.h"
#include "platform/pictures/Pictures.h"
#include "routes/MallRoutes.h"
#include "ui/Theme.h"

namespace {

/// The mark of goods that can no longer be had, which must read at a glance over any picture.
constexpr QColor Stamp = Theme::Red;
constexpr QColor StampGround{255, 255, 255, 240};

void addPictures()
{
    using namespace Art;
    Pictures::add({
        {"unpaid_clock", Icon{"schedule", QColor(0xe07b00), 18}},
        {"shop_points", Icon{"stars", Qt::white, 34, circle(0xffc94d).fadingTo(Theme::Orange)}},
        {"xianliang", Words{"限量", Qt::white, 11, {34, 18}, box(Theme::Red, 2)}},
        {"xianshi", Words{"限时", Qt::white, 11, {34, 18}, box(Theme::Orange, 2)}},
        {"jieri", Words{"节日", Qt::white, 11, {34, 18}, box(Theme::Green, 2)}},
        {"yiduiwan", Words{"已兑完", Stamp, 13, 64, circle(StampGround).outlined(Stamp, 2), true}},
        {"yijieshu", Words{"已结束", Stamp, 13, 64, circle(StampGround).outlined(Stamp, 2), true}},
        {"pointSelect", Icon{"check_circle", Theme::Blue, 22}},
        {"pointUnSelect", Icon{"radio_button_unchecked", Theme::IconGrey, 22}},
        {"pointDisable", Icon{"block", Theme::Disabled, 22}},
        {"order_state_unpaid", Icon{"schedule", Qt::white, 36}},
        {"order_state_done", Icon{"check_circle", Qt::white, 36}},
        {"order_state_cancelled", Icon{"cancel", Qt::white, 36}},
        {"order_state_delivering", Icon{"local_shipping", Qt::white, 36}},
        {"order_address", Icon{"location_on", Theme::Orange, 20}},
        {"order_arrow", Icon{"chevron_right", Theme::IconGrey, 14}},
        {"scorecardprompt", Icon{"credit_card", Theme::IconGrey, {72, 38}, box(Theme::PaleBackground, 6)}},
        {"order_commit_off", Plain{box(Theme::Disabled)}},
        {"icon_yixiajia", Words{"已下架", Stamp, 13, 64, circle(StampGround).outlined(Stamp, 2), true}},
    });
}

} // namespace

void registerMallModule()
{
    addPictures();
    routes::add<routes::Shop, UQShopController>();
    routes::add<routes::ShopCategory, UQShopCategoryController>();
    routes::add<routes::Goods, UQGoodsDetailController>();
    routes::add<routes::OrderConfirm, UQOrderComfirmController>();
    routes::add<routes::DeliveryAddresses, UQAddressController>();
    routes::add<routes::ChooseAddress, UQAddressController>();
    routes::add<routes::EditAddress, UQEditAddressController>();
    routes::add<routes::MyOrders, UQOrdersController>();
    routes::add<routes::OrderDetail, UQOrderDetailController>();
}
