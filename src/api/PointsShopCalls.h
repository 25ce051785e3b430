#pragma once

#include "Common/http/Parameters.h"
#include "api/frame/Callbacks.h"
#include "models/HomePageBannerItem.h"
#include "models/MallRecords.h"

#include <optional>

/// The points mall: goods, categories, addresses, orders and their payment.
namespace UQPointsShopRequest {

void getMyAddressList(OnRecords<UQAddressModel> success, OnError failure);
void addNewAddress(const UQAddressModel& address, Action success, OnError failure);
void updateAddress(const UQAddressModel& address, Action success, OnError failure);
/// Sends the whole address, not only its id.
void deleteAddress(const UQAddressModel& address, Action success, OnError failure);
/// The address that the server chose as the default; none when the user has none.
void getDefaultAddress(Callback<const std::optional<UQAddressModel>&> success, OnError failure);

void getGoodsCategoryList(OnRecords<UQGoodsCategoryModel> success, OnError failure);
void getGoodsList(int categoryType, OnRecords<UQGoodsDetailModel> success, OnError failure);
/// The goods of the mall's first page.
void getHomeGoodsList(OnRecords<UQGoodsDetailModel> success, OnError failure);
void getGoodsDetailInfo(const QString& goodsId, OnRecord<UQGoodsDetailModel> success, OnError failure);

void getOrderConfirmInfo(const QString& goodsId, OnRecord<UQOrderComfirmModel> success, OnError failure);

// The two submissions. A refusal carries the server's code and message, and a phone without a network the
// ordinary no-network error; any other failure is the error SubmitFailed with "网络异常，请稍后再试!", which
// keeps the kind and the HTTP status of what went wrong.

inline constexpr int SubmitFailed = RequestError::BadReply;

/// What an order buys, and where it is sent.
struct GoodsOrder {
    QString goodsId;
    int quantity = 1;
    /// Only for goods that are sent to an address.
    std::optional<QString> addressId;
};

/// An order paid in money, of which the points may pay a part.
void commitOrder(const GoodsOrder& order, bool withDeduction,
                 Callback<const UQOrderResult&, const UQVIPModel&> success, OnError failure);
void commitOrderForPoints(const GoodsOrder& order,
                          Callback<const UQOrderResultForPoints&, const UQVIPModel&> success,
                          OnError failure);

/// The user's points.
void getMyScore(Callback<int> success, OnError failure);
void getPaymentList(const QString& orderId, OnRecords<UQPaymentModel> success, OnError failure);

void getBannerList(OnRecords<HomePageBannerItem> success, OnError failure);
void getBigBanner(OnRecords<HomePageBannerItem> success, OnError failure);

/// A payment that the stock is to allow first.
struct IntendedPayment {
    QString goodsId;
    QString orderId;
    qint64 cents = 0;
    /// The way's `typeId`.
    int payWay = 0;
};

/// Whether the stock allows the payment.
void isGoodsNumEnough(const IntendedPayment& payment, OnRecord<UQStockCheck> success, OnError failure);
/// Pays the order from the wallet's balance.
void getPayByResrOrderid(const QString& orderId, Action success, OnError failure);

} // namespace UQPointsShopRequest

/// The user's orders in the points mall.
namespace UQMyOrdersRequest {

enum class OrderList { Paid = 1, Unpaid = 2 };

void getOrders(OrderList which, int pageNo, int pageSize, OnRecords<UQOrderModel> success, OnError failure);
/// Cancels an unpaid order, named by its row id.
void cancelOrder(const QString& recordId, Action success, OnError failure);
void getOrderDetail(const QString& recordId, OnRecord<UQOrderDetailModel> success, OnError failure);

} // namespace UQMyOrdersRequest
