#include "services/payment/UQOrderAliPayTool.h"

#include "Common/crypto/Rsa.h"
#include "Common/http/Address.h"
#include "Common/text/Quantities.h"
#include "platform/controls/Alert.h"
#include "platform/core/Runtime.h"

namespace {

/// The format has no escapes, so a double quote in a value would end it and begin fields of its own. None is
/// none, or nothing is signed.
std::optional<QString> orderText(const Parameters& fields)
{
    QStringList pairs;
    for (const auto& [name, value] : fields) {
        if (value.contains('"'))
            return std::nullopt;
        if (!value.isEmpty())
            pairs << name + "=\"" + value + '"';
    }
    return pairs.join('&');
}

/// What only names the goods may lose its quotes; a trade number or an address that holds one is refused.
QString withoutQuotes(QString text)
{
    return text.remove('"');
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
    if (order.cents < 0)
        return fail();

    const std::optional<QString> text = orderText({{"partner", partner},
                                                   {"seller_id", seller},
                                                   {"out_trade_no", order.id},
                                                   {"subject", withoutQuotes(order.goodsName)},
                                                   {"body", withoutQuotes(order.goodsDescription)},
                                                   {"total_fee", yuanText(order.cents)},
                                                   {"notify_url", order.notifyUrl},
                                                   {"service", "mobile.securitypay.pay"},
                                                   {"payment_type", "1"},
                                                   {"_input_charset", "utf-8"},
                                                   {"it_b_pay", "30m"},
                                                   {"show_url", Address::partner("alipay_show")}});
    if (!text)
        return fail();
    const auto signature = rsaSha1Signature(text->toUtf8(), privateKey);
    if (!signature)
        return fail();
    const QString sign = signature->toBase64().toPercentEncoding();
    PaymentClient::payOrder(*text + '&' + *orderText({{"sign", sign}, {"sign_type", "RSA"}}), callback);
}

AlixPayResultExt AlixPayResultExt::from(int resultStatus, const QString& result)
{
    AlixPayResultExt parsed{.resultStatus = resultStatus};
    parsed.setDataWithResultString(result);
    return parsed;
}

QMap<QString, QString> AlixPayResultExt::getDicByString(const QString& text)
{
    QMap<QString, QString> pairs;
    for (const QString& piece : text.split('&')) {
        // A value may hold "=" itself, as a Base64 signature does at its end.
        const qsizetype equals = piece.indexOf('=');
        if (equals > 0)
            pairs.insert(piece.left(equals), piece.mid(equals + 1));
    }
    return pairs;
}

void AlixPayResultExt::setDataWithResultString(const QString& result)
{
    const QMap<QString, QString> pairs = getDicByString(result);
    statusMessage = pairs.value("resultString");
    signString = pairs.value("signString");
    signType = pairs.value("signType");
    success = pairs.value("success");
}
