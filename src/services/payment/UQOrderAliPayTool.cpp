#include "services/payment/UQOrderAliPayTool.h"

#include "Common/crypto/Rsa.h"
#include "Common/http/Address.h"
#include "platform/controls/Alert.h"
#include "platform/core/Runtime.h"

namespace {

/// The format has no escapes, so a double quote in a value would end it and begin fields of its own.
QString orderText(const Parameters& fields)
{
    QStringList pairs;
    for (auto [name, value] : fields) {
        if (!value.isEmpty())
            pairs << name + "=\"" + value.replace('"', '\'') + '"';
    }
    return pairs.join('&');
}

} // namespace

void UQOrderAliPayTool::aliPayByOrderId(const Order& order, Callback<const PaymentClient::Result&> callback)
{
    const auto fail = [&] { Clock::after(0ms, {appLifetime(), [callback] { callback({}); }}); };
    const QString partner = configuredKey("alipay_partner");
    const QString seller = configuredKey("alipay_seller");
    const QString privateKey = configuredKey("alipay_private_key");
    if (partner.isEmpty() || seller.isEmpty() || privateKey.isEmpty()) {
        showAlert("提示", "缺少partner或者seller或者私钥。");
        return fail();
    }

    const QString text = orderText({{"partner", partner},
                                    {"seller_id", seller},
                                    {"out_trade_no", order.id},
                                    {"subject", order.goodsName},
                                    {"body", order.goodsDescription},
                                    {"total_fee", QString::number(order.cents / 100.0, 'f', 2)},
                                    {"notify_url", order.notifyUrl},
                                    {"service", "mobile.securitypay.pay"},
                                    {"payment_type", "1"},
                                    {"_input_charset", "utf-8"},
                                    {"it_b_pay", "30m"},
                                    {"show_url", Address::partner("alipay_show")}});
    const auto signature = rsaSha1Signature(text.toUtf8(), privateKey);
    if (!signature)
        return fail();
    const QString sign = signature->toBase64().toPercentEncoding();
    PaymentClient::payOrder(text + '&' + orderText({{"sign", sign}, {"sign_type", "RSA"}}), callback);
}
