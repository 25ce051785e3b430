#include "platform/clients/PaymentClient.h"

#include "platform/device/Simulator.h"
#include "platform/net/WebExchange.h"

#include <QHostAddress>

using PaymentClient::Result;

namespace {

constexpr Duration NotifyTimeout = 10s;

struct Till {
    QStringList orders;
    QPointer<View> bankKeyboard;
};

QString field(const QString& order, const QString& name)
{
    return QRegularExpression("(?:^|&)" + name + "=\"([^\"]*)\"").match(order).captured(1);
}

/// A payment that never happened is told to no real server.
void notifyLocalMerchant(const QString& order, const Action& done)
{
    const QUrl address(field(order, "notify_url"));
    if (address.host() != "localhost" && !QHostAddress(address.host()).isLoopback())
        return done();

    QByteArray form = "trade_status=TRADE_SUCCESS";
    for (const char* name : {"out_trade_no", "total_fee"})
        form += '&' + QByteArray(name) + '=' + QUrl::toPercentEncoding(field(order, name));
    // The signed order goes along, so that a merchant on this machine can check how it was signed.
    const qsizetype signedPart = order.indexOf("&sign=\"");
    form += "&request_text=" + QUrl::toPercentEncoding(order.left(signedPart));
    form +=
        "&request_sign=" + QUrl::toPercentEncoding(QUrl::fromPercentEncoding(field(order, "sign").toUtf8()));
    // Nor is it sent on anywhere.
    WebExchange::send({.url = address.toString(QUrl::FullyEncoded),
                       .method = "POST",
                       .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                       .body = form,
                       .timeout = NotifyTimeout,
                       .keepsCookies = false,
                       .followsRedirects = false},
                      {}, {appLifetime(), [done] { done(); }});
}

} // namespace

bool PaymentClient::isAvailable()
{
    return configuration().isSimulated();
}

void PaymentClient::payOrder(const QString& signedOrder, Callback<const Result&> done)
{
    const auto ending = [done](Result result) { return Action(appLifetime(), [=] { done(result); }); };
    if (!isAvailable())
        return Clock::after(0ms, ending({Result::Failed, {}, "此设备无法使用支付宝"}));

    shared<Till>().orders << signedOrder;
    const Action paid = ending({Result::Paid, signedOrder + "&success=\"true\""});
    Simulator::ask("支付宝付款",
                   QString("%1  ¥%2\n不会产生真实扣款")
                       .arg(field(signedOrder, "subject"), field(signedOrder, "total_fee")),
                   {{"模拟支付成功", {appLifetime(), [=] { notifyLocalMerchant(signedOrder, paid); }}},
                    {"模拟支付失败", ending({Result::Failed, {}, "支付失败"})},
                    {"模拟取消支付", ending({Result::Cancelled})}});
}

QStringList PaymentClient::simulatedOrders()
{
    return shared<Till>().orders;
}

void PaymentClient::showBankKeyboard()
{
    if (isAvailable() && !shared<Till>().bankKeyboard)
        shared<Till>().bankKeyboard = Simulator::ask("银行安全键盘", "请直接在页面中用键盘输入", {{"收起"}});
}

void PaymentClient::hideBankKeyboard()
{
    if (!isAvailable())
        return;
    if (View* keyboard = std::exchange(shared<Till>().bankKeyboard, nullptr))
        keyboard->removeFromSuperview();
}
