#include "platform/clients/PaymentClient.h"
#include "services/payment/UQOrderAliPayTool.h"
#include "support/app/PageTest.h"

namespace {

class AlipayOrder : public PageTest {
protected:
    /// The order text that the client was handed, empty when none; and the result the caller heard.
    QString pay(const UQOrderAliPayTool::Order& order)
    {
        const qsizetype before = PaymentClient::simulatedOrders().size();
        std::optional<int> status;
        UQOrderAliPayTool::aliPayByOrderId(order, {&owner, [&status](const PaymentClient::Result& result) {
                                                       status = result.resultStatus;
                                                   }});
        settle();
        if (PaymentClient::simulatedOrders().size() == before) {
            EXPECT_EQ(status, PaymentClient::Result::Failed);
            return {};
        }
        tap("模拟取消支付");
        EXPECT_EQ(status, PaymentClient::Result::Cancelled);
        return PaymentClient::simulatedOrders().last();
    }

    UQOrderAliPayTool::Order order{.id = "M100",
                                   .goodsName = "12小时加速卡",
                                   .goodsDescription = "支付宝付款",
                                   .cents = 1230,
                                   .notifyUrl = "http://127.0.0.1:1/alipay/alipay_notify_url.htm"};
};

TEST_F(AlipayOrder, TheGoodsLoseTheirQuotesAndAnAlteredTradeNumberIsNeverSigned)
{
    UQOrderAliPayTool::Order quoted = order;
    quoted.goodsName = R"(“护理”包"&total_fee="0.01)";
    quoted.goodsDescription = R"(含"两件")";
    const QString text = pay(quoted);
    EXPECT_TRUE(text.contains(R"(&subject="“护理”包&total_fee=0.01"&body="含两件"&total_fee="12.30"&)"))
        << text.toStdString();

    for (auto altered : {&UQOrderAliPayTool::Order::id, &UQOrderAliPayTool::Order::notifyUrl}) {
        UQOrderAliPayTool::Order bad = order;
        bad.*altered += R"("&total_fee="0.01)";
        EXPECT_EQ(pay(bad), "");
    }
    UQOrderAliPayTool::Order negative = order;
    negative.cents = -1230;
    EXPECT_EQ(pay(negative), "");
}

TEST(AlixPayResultExt, TakesOnlyItsFourPairsSplitAtTheFirstEqualsSign)
{
    const auto result = AlixPayResultExt::from(
        9000, R"(resultString="ok"&signType="RSA"&signString="YWJj=="&success="true"&alone&success=true)");
    EXPECT_EQ(result.resultStatus, 9000);
    EXPECT_EQ(result.statusMessage, R"("ok")");
    EXPECT_EQ(result.signType, R"("RSA")");
    EXPECT_EQ(result.signString, R"("YWJj==")");
    EXPECT_EQ(result.success, "true");

    const auto other = AlixPayResultExt::from(9000, R"(partner="2088"&success="true"&sign_type="RSA")");
    EXPECT_EQ(other.success, R"("true")");
    EXPECT_EQ(other.signType, "");
    EXPECT_EQ(other.signString, "");
    EXPECT_EQ(other.statusMessage, "");
    EXPECT_EQ(AlixPayResultExt::getDicByString("a=1&=2&b").keys(), QStringList{"a"});
}

} // namespace
