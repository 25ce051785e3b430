#include "Common/json/Readers.h"
#include "mall/orders/UQOrdersCell.h"
#include "mall/orders/ZVOrderCell.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "support/app/PageTest.h"

namespace {

using OrderCells = PageTest;

/// A row that tells what its status and buttons show.
template <class Cell>
struct Shown : Cell {
    using Cell::Cell;

    QString shown() const
    {
        QStringList parts{this->orderStatusLabel->text()};
        if (!this->orderBtn->isHidden())
            parts << this->orderBtn->title() + (this->orderBtn->isEnabled() ? "" : "(off)");
        if (!this->cancelOrderBtn->isHidden())
            parts << this->cancelOrderBtn->title();
        return parts.join('|');
    }
    Button* useButton() const { return this->orderBtn; }
};
using CardOrderRow = Shown<ZVOrderCell>;

TEST_F(OrderCells, ACardOrdersStateDecidesItsButtonsWhateverTheRowShowedBefore)
{
    const std::pair<const char*, QString> states[] = {
        {R"({"order_status": "0", "order_money": "15.00"})", "等待付款|付款|取消订单"},
        {R"({"order_status": "1"})", "已付款|使用"},
        {R"({"order_status": "1", "is_used": 1})", "已使用|已使用(off)"},
        {R"({"order_status": "0", "is_cancel": 12})", "已取消"},
        {R"({"order_status": "0", "is_cancel": 11})", "交易关闭"},
        // An order without a price is not paid at one.
        {R"({"order_status": "0", "order_money": "-3"})", "等待付款|付款(off)|取消订单"},
        {R"({"order_status": "0"})", "等待付款|付款(off)|取消订单"},
    };
    CardOrderRow row({0, 0, 375, UQCrashBaseCell::Height});
    for (const auto& [json, shown] : states) {
        // Each state follows an unpaid order in the same row.
        row.updateViewBydata(ZVOrderInfo::from(parseJson(R"({"order_status": "0"})")), 0);
        row.updateViewBydata(ZVOrderInfo::from(parseJson(json)), 3);
        EXPECT_EQ(row.shown(), shown) << json;
    }
}

TEST_F(OrderCells, ACardOrderShowsWhatItCostInTheWayItWasPaid)
{
    const std::pair<const char*, QString> totals[] = {
        {R"({"order_type": "money", "order_money": "16", "quantity": "2"})", "总价: 16.00元"},
        {R"({"order_type": "score", "order_money": "0.00", "score_goods_score": 100, "quantity": "2"})",
         "总价: 200积分"},
        {R"({"order_type": "score", "order_money": "0.00", "score_goods_score": "100"})", "总价: 100积分"},
        // Points that are no figure are not shown as a price of nothing.
        {R"({"order_type": "score", "order_money": "0.00"})", "总价: --"},
    };
    CardOrderRow row({0, 0, 375, UQCrashBaseCell::Height});
    for (const auto& [json, total] : totals) {
        row.updateViewBydata(ZVOrderInfo::from(parseJson(json)), 0);
        QStringList texts;
        for (QWidget* view : row.findChildren<QWidget*>())
            if (auto* label = dynamic_cast<Label*>(view))
                texts << label->text();
        EXPECT_TRUE(texts.contains(total)) << json << " " << texts.join(' ').toStdString();
    }
}

TEST_F(OrderCells, AnExchangedCardCanBeUsedOnceAndThenSaysSo)
{
    Shown<ZVConvertListNewCell> row({0, 0, 375, UQCrashBaseCell::Height});
    int used = -1;
    row.orderBtnClick = {&row, [&](int index) { used = index; }};
    const auto record = [](bool isUsed) {
        return ZVScoreInfo::from(QJsonObject{{"score_type", "B"},
                                             {"source_name", "1小时加速卡"},
                                             {"modify_time", "2026-03-14 04:00:01"},
                                             {"is_used", int(isUsed)}});
    };
    row.updateViewBydata(record(true), 2);
    EXPECT_EQ(row.shown(), "已使用|已使用(off)");
    row.updateViewBydata(record(false), 5);
    EXPECT_EQ(row.shown(), "兑换成功|使用");
    row.useButton()->tapped({});
    EXPECT_EQ(used, 5);
}

TEST_F(OrderCells, ShortRowsForOrdersWithoutButtons)
{
    const std::pair<const char*, qreal> heights[] = {
        {R"({"order_status": "0"})", UQCrashBaseCell::Height},
        {R"({"is_cancel": 12})", UQCrashBaseCell::ShortHeight},
        {R"({"is_used": 1, "order_status": "1"})", UQCrashBaseCell::ShortHeight},
        {R"({"is_used": 1, "order_status": "2"})", UQCrashBaseCell::Height},
    };
    for (const auto& [json, height] : heights)
        EXPECT_EQ(UQCrashBaseCell::getCellHeight(ZVOrderInfo::from(parseJson(json))), height) << json;
}

TEST_F(OrderCells, AMallOrderRowShowsItsOwnPriceAndStateOnly)
{
    const std::pair<const char*, QString> prices[] = {
        {R"({"type": 1, "total_price": 12.5})", "￥ 12.5"},
        // What money paid once points took their part off.
        {R"({"type": 1, "total_price": "59.80", "order_money": "58.80"})", "￥ 58.80"},
        {R"({"type": 1, "total_price": "-3"})", "--"},
        {R"({"type": 1, "total_price": "9.90", "order_money": "NaN"})", "￥ 9.90"},
        {R"({"type": 2, "order_score": "300"})", "300积分"},
        {R"({"type": 2, "order_score": "1e+23"})", "--"},
        {R"({"type": 7, "total_price": 1})", ""},
    };
    for (const auto& [json, text] : prices)
        EXPECT_EQ(UQOrdersCell::priceText(UQOrderModel::from(parseJson(json))), text) << json;
    EXPECT_EQ(UQOrdersCell::finishText(2), "订单已取消");
    EXPECT_EQ(UQOrdersCell::finishText(5), "");
}

} // namespace
