#include "web/OperatorActions.h"

#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/text/Escaping.h"
#include "api/OrderCalls.h"
#include "models/MallRecords.h"
#include "routes/AccountRoutes.h"
#include "services/payment/UQOrderAliPayTool.h"
#include "ui/overlays/Messages.h"

namespace {

/// The operator's record of the order tells nothing of its payment: the page hears of it, and asks its
/// server itself. Only the server knows whether the order is paid, once the payment service has told it, so
/// the client's word is not called a payment.
void paymentEnded(WebView* web, const PaymentClient::Result& result,
                  const Callback<const AlixPayResultExt&>& kept)
{
    if (result.resultStatus == PaymentClient::Result::Cancelled)
        return toast("你已取消支付");
    if (result.resultStatus != PaymentClient::Result::Paid)
        return;
    kept(AlixPayResultExt::from(result.resultStatus, result.result));
    toastInCenter("支付结果确认中");
    web->runScript("javascript:ailpay_add();");
}

void jhPay(WebView* web, const QString& orderId, const Callback<const AlixPayResultExt&>& kept)
{
    const auto failed = [] { toastInCenter("获取订单失败,支付失败"); };
    const auto found = [web, orderId, failed, kept](const QJsonValue& reply) {
        const QJsonObject order = resultOf(reply).toObject();
        // An order without a price that can be charged is no order to pay.
        const std::optional<qint64> cents = centsOfAmount(order["price"]);
        if (order.isEmpty() || !cents)
            return failed();
        UQOrderAliPayTool::aliPayByOrderId(
            {.id = orderId,
             .goodsName = UQstringForKey(order, "title"),
             .goodsDescription = UQstringForKey(order, "description"),
             .cents = *cents,
             .notifyUrl = UQstringForKey(order, "url")},
            {web, [web, kept](const PaymentClient::Result& result) { paymentEnded(web, result, kept); }});
    };
    HTTPRequest::getOrderByOrderId(orderId, {web, found}, {web, failed});
}

void ghLogin(WebView* web, const QJsonObject& extras)
{
    const auto loggedIn = [web] {
        if (const QString address = ZVUser_Info::getUserInfo().redirect_url; !address.isEmpty())
            web->load(address);
    };
    routes::push(routes::PromptLogin{.loginSuccess = {web, loggedIn}, .loginParaDic = extras});
}

} // namespace

void lanjieJump(WebView* web, const QString& actionText, const Callback<const AlixPayResultExt&>& paid)
{
    const QMap<QString, QString> pairs = PublicConfig::getDicBy(actionText);
    const QJsonValue params = parseJson(pairs["params"].toUtf8());
    if (pairs["action"] == "pay" && params.isObject())
        jhPay(web, UQstringForKey(params, "order_id"), paid);
    else if (pairs["action"] == "login")
        ghLogin(web, params.toObject());
}
