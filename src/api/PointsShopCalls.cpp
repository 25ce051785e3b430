#include "api/PointsShopCalls.h"

#include "Common/json/Readers.h"
#include "Common/text/Quantities.h"
#include "api/GoodsCalls.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

Fields addressForm(const UQAddressModel& address)
{
    const Parameters form = parametersOf(address.getDic());
    return Fields(form.begin(), form.end());
}

/// A submission that did not come back with the server's answer.
OnError submitFailure(OnError failure)
{
    return {appLifetime(), [failure](const RequestError& error) {
                if (!failure)
                    return;
                // A refusal says why; without a network nothing was sent.
                if (error.isRefusal() || error.kind == RequestError::Kind::NoNetwork)
                    return failure(error);
                RequestError lost = error;
                lost.code = UQPointsShopRequest::SubmitFailed;
                lost.description = QStringLiteral("网络异常，请稍后再试!");
                lost.errorMessage = lost.description;
                failure(lost);
            }};
}

template <class Result>
void submit(Effect effect, const QString& path, const Parameters& order,
            Callback<const Result&, const UQVIPModel&> success, OnError failure)
{
    get(effect, Base::Main, path, {common::userId})
        .with(order)
        .refusal(serverMessageAndCode)
        .result({appLifetime(),
                 [success](const QJsonValue& result) {
                     if (success)
                         success(Result::from(result), UQVIPModel::from(result["orderDTO"]));
                 }},
                submitFailure(std::move(failure)));
}

} // namespace

void UQPointsShopRequest::getMyAddressList(OnRecords<UQAddressModel> success, OnError failure)
{
    get(Read, Base::Main, "scoreStore/findReceiptAddress.json", common::user).records(success, failure);
}

void UQPointsShopRequest::addNewAddress(const UQAddressModel& address, Action success, OnError failure)
{
    get(Change, Base::Main, "scoreStore/addAddress.json", common::user)
        .with(addressForm(address))
        .done(success, failure);
}

void UQPointsShopRequest::updateAddress(const UQAddressModel& address, Action success, OnError failure)
{
    get(Change, Base::Main, "scoreStore/updateAddress.json", common::user)
        .with(addressForm(address))
        .done(success, failure);
}

void UQPointsShopRequest::deleteAddress(const UQAddressModel& address, Action success, OnError failure)
{
    get(Change, Base::Main, "scoreStore/delAddress.json", common::user)
        .with(addressForm(address))
        .done(success, failure);
}

void UQPointsShopRequest::getDefaultAddress(Callback<const std::optional<UQAddressModel>&> success,
                                            OnError failure)
{
    const auto read = [](const QJsonValue& result) -> std::optional<UQAddressModel> {
        if (!boolForKey(result, "has_address"))
            return std::nullopt;
        return UQAddressModel::from(result);
    };
    get(Read, Base::Main, "scoreStore/findSimgleAddress.json", common::user).read(read, success, failure);
}

void UQPointsShopRequest::getGoodsCategoryList(OnRecords<UQGoodsCategoryModel> success, OnError failure)
{
    get(Read, Base::Main, "scoreStore/findGoodsCategory.json").records(success, failure);
}

void UQPointsShopRequest::getGoodsList(int categoryType, OnRecords<UQGoodsDetailModel> success,
                                       OnError failure)
{
    get(Read, Base::Main, "scoreStore/findGoodsList.json", {{"type", categoryType}})
        .records(success, failure);
}

void UQPointsShopRequest::getHomeGoodsList(OnRecords<UQGoodsDetailModel> success, OnError failure)
{
    get(Read, Base::Main, "scoreStore/findGoodsList.json").records(success, failure);
}

void UQPointsShopRequest::getGoodsDetailInfo(const QString& goodsId, OnRecord<UQGoodsDetailModel> success,
                                             OnError failure)
{
    get(Read, Base::Main, "scoreStore/findGoodsById.json", {{"id", goodsId}}).record(success, failure);
}

void UQPointsShopRequest::getOrderConfirmInfo(const QString& goodsId, OnRecord<UQOrderComfirmModel> success,
                                              OnError failure)
{
    get(Read, Base::Main, "scoreStore/confirmOrder.json", {common::userId, {"id", goodsId}, common::token})
        .record(success, failure);
}

void UQPointsShopRequest::commitOrder(const GoodsOrder& order, bool withDeduction,
                                      Callback<const UQOrderResult&, const UQVIPModel&> success,
                                      OnError failure)
{
    Parameters form;
    if (order.addressId)
        form.append({"address_id", *order.addressId});
    form +=
        {{"goods_id", order.goodsId}, {"quantity", order.quantity}, {"is_deduction", withDeduction ? 1 : 2}};
    submit(Change, "scoreStore/submitOrder.json", form, success, std::move(failure));
}

void UQPointsShopRequest::commitOrderForPoints(
    const GoodsOrder& order, Callback<const UQOrderResultForPoints&, const UQVIPModel&> success,
    OnError failure)
{
    Parameters form{{"goods_id", order.goodsId}, {"quantity", order.quantity}};
    if (order.addressId)
        form.append({"address_id", *order.addressId});
    submit(Change, "scoreStore/convert_success.json", form, success, std::move(failure));
}

void UQPointsShopRequest::getMyScore(Callback<int> success, OnError failure)
{
    HTTPRequest::userGetScore(std::move(success), std::move(failure));
}

void UQPointsShopRequest::getPaymentList(const QString& orderId, OnRecords<UQPaymentModel> success,
                                         OnError failure)
{
    get(Read, Base::Main, "scoreStore/payWay.json", {{"uid", Current::UserId}, {"order_id", orderId}})
        .records(success, failure);
}

void UQPointsShopRequest::getBannerList(OnRecords<HomePageBannerItem> success, OnError failure)
{
    get(Read, Base::Main, "banner/ios/Integral_mall_banner.json").records("banner", success, failure);
}

void UQPointsShopRequest::getBigBanner(OnRecords<HomePageBannerItem> success, OnError failure)
{
    get(Read, Base::Main, "banner/ios/big_store_banner.json").records("banner", success, failure);
}

void UQPointsShopRequest::isGoodsNumEnough(const IntendedPayment& payment, OnRecord<UQStockCheck> success,
                                           OnError failure)
{
    get(Read, Base::Main, "scoreStore/isEnoughBuy.json")
        .with(Fields{{"goods_id", payment.goodsId},
                     {"order_id", payment.orderId},
                     {"pay_money", yuanText(payment.cents)},
                     {"pay_way", payment.payWay}})
        .record(success, failure);
}

void UQPointsShopRequest::getPayByResrOrderid(const QString& orderId, Action success, OnError failure)
{
    get(Change, Base::Main, "scoreStore/payByRest.json")
        .with(Fields{{"order_id", orderId}})
        .done(success, failure);
}

void UQMyOrdersRequest::getOrders(OrderList which, int pageNo, int pageSize, OnRecords<UQOrderModel> success,
                                  OnError failure)
{
    get(Read, Base::Main, "scoreStore/myOrderList.json")
        .with(Fields{{"pageNo", pageNo}, {"pageSize", pageSize}, {"type", int(which)}})
        .records(success, failure);
}

void UQMyOrdersRequest::cancelOrder(const QString& recordId, Action success, OnError failure)
{
    get(Change, Base::Main, "scoreStore/cancelOrder.json", {common::token, {"id", recordId}})
        .done(success, failure);
}

void UQMyOrdersRequest::getOrderDetail(const QString& recordId, OnRecord<UQOrderDetailModel> success,
                                       OnError failure)
{
    get(Read, Base::Main, "scoreStore/orderInfo.json", {common::token})
        .with(Fields{{"id", recordId}})
        .record(success, failure);
}
