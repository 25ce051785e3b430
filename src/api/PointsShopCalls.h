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

/// `order` holds `goods_id`, `quantity`, `is_deduction` (1 with the points deduction, 2 without) and, for
/// goods sent to an address, `address_id`.
void commitOrder(const Parameters& order, Callback<const UQOrderResult&, const UQVIPModel&> success,
                 OnError failure);
/// `order` holds `goods_id`, `quantity` and, for goods sent to an address, `address_id`.
void commitOrderForPoints(const Parameters& order,
                          Callback<const UQOrderResultForPoints&, const UQVIPModel&> success,
                          OnError failure);

/// The user's points.
void getMyScore(Callback<int> success, OnError failure);
void getPaymentList(const QString& orderId, OnRecords<UQPaymentModel> success, OnError failure);

void getBannerList(OnRecords<HomePageBannerItem> success, OnError failure);
void getBigBanner(OnRecords<HomePageBannerItem> success, OnError failure);

/// Whether the stock allows paying: `goods_id`, `order_id`, `pay_money` and `pay_way`.
void isGoodsNumEnough(const Parameters& parameters, OnRecord<UQStockCheck> success, OnError failure);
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
