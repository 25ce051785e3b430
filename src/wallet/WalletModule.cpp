#include "wallet/WalletModule.h"

#include "platform/pictures/Pictures.h"
#include "routes/CardsRoutes.h"
#include "routes/WalletRoutes.h"
#include "wallet/WalletLook.h"
#include "wallet/cardpay/ZVProductPayViewController.h"
#include "wallet/coupons/MyCouponController.h"
#include "wallet/page/MyWalletController.h"
#include "wallet/payment/UQOnlinePayController.h"
#include "wallet/payment/UQPayResultController.h"
#include "wallet/withdraw/UQTakeCashViewController.h"

namespace {

constexpr QColor AlipayBlue{0x16, 0x77, 0xff};
constexpr QColor Spent{204, 204, 204};

void addPictures()
{
    using namespace Art;
    Pictures::add({
        {"img_walletMore", Icon{"chevron_right", Theme::IconGrey, 20}},
        {"icon_duobao_zhifubao", Words{"支", Qt::white, 24, 46, circle(AlipayBlue), true}},
        {"imgWallertishi", Icon{"confirmation_number", Theme::SoftBlue, {120, 90}}},
        {"quan_a", Icon{"star", Qt::white, 15, Shape{.fill = WalletLook::Blue, .radius = 3}}},
        {"alipaybg", Words{"支付宝", Qt::white, 13, {78, 25}, Shape{.fill = AlipayBlue, .radius = 4}, true}},
        {"shibai", Icon{"cancel", Theme::Red, 64}},
        {"payPending", Icon{"schedule", Theme::Orange, 64}},
        {"quan_b", Icon{"star", Qt::white, 15, Shape{.fill = Spent, .radius = 3}}},
    });
}

} // namespace

void registerWalletModule()
{
    addPictures();
    routes::add<routes::Wallet, MyWalletController>();
    routes::add<routes::Withdraw, UQTakeCashViewController>();
    routes::add<routes::HealthMoneyCards, MyCouponController>();
    routes::add<routes::OnlinePay, UQOnlinePayController>();
    routes::add<routes::PayResult, UQPayResultController>();
    routes::add<routes::CardOrderPay, ZVProductPayViewController>();
}
