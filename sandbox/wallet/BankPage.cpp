#include "sandbox/wallet/BankPage.h"
#include "sandbox/mall/Mall.h"
#include "sandbox/server/Server.h"

#include <QUrl>

namespace sandbox {
namespace {

// The bank's page takes the payment, tells the operator, as the bank does, and then tells the application
// through its bridge. Its way back to the shop is the bank's return address.

const Topic bankPage([](Server& server) {
    server.on("bank/pay.html", [](Request& r) {
        QString page = r.file("wallet/bank-pay.html");
        page.replace("$(order)", r["order_id"].toHtmlEscaped());
        page.replace("$(amount)", r["amount"].toHtmlEscaped());
        return html(page);
    });
    server.on("bank/notify", [](Request& r) {
        if (!mall::markPaid(r, r["order_id"]))
            return refuse("订单已失效");
        return ok();
    });
});

} // namespace

QString bank::paymentAddress(const Request& r, const QString& orderId, const QJsonValue& amount)
{
    return QString("%1/bank/pay.html?order_id=%2&amount=%3")
        .arg(r.backend.otherAddress, QUrl::toPercentEncoding(orderId), QUrl::toPercentEncoding(text(amount)));
}

} // namespace sandbox
