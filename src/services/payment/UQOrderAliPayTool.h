#pragma once

#include "platform/clients/PaymentClient.h"

#include <QMap>

/// Hands a signed order to the Alipay client. The merchant is named by the settings keys/alipay_partner,
/// keys/alipay_seller and keys/alipay_private_key, and its page by partners/alipay_show.
namespace UQOrderAliPayTool {

struct Order {
    QString id;
    QString goodsName;
    QString goodsDescription;
    qint64 cents = 0;
    /// Where the payment service tells the operator that the order is paid.
    QString notifyUrl;
};

/// `callback` always runs, and never from inside this call. An order that cannot be signed has failed: so
/// has one whose trade number or notify address holds a double quote, or whose amount is below nothing.
/// The quotes of the goods' name and description are left out.
void aliPayByOrderId(const Order& order, Callback<const PaymentClient::Result&> callback);

} // namespace UQOrderAliPayTool

/// The result text of the Alipay client, taken apart: name=value pairs joined by "&".
struct AlixPayResultExt {
    qint64 resultStatus = 0;
    QString statusMessage; ///< the pair "resultString"
    QString signString;
    QString signType;
    QString success;

    static AlixPayResultExt from(int resultStatus, const QString& result);
    /// Each pair is split at its first "=", and its name and value are taken as written, quotes included. A
    /// later pair of the same name wins.
    static QMap<QString, QString> getDicByString(const QString& text);
    void setDataWithResultString(const QString& result);
};
