#pragma once

#include "models/MallRecords.h"
#include "platform/view/View.h"

class Button;
class ImageView;
class Label;

/// An order of the mall: picture, name, quantity and price; in the unpaid list its cancel and pay buttons,
/// in the paid one its final state.
class UQOrdersCell : public View {
public:
    /// With the gap above it.
    static constexpr qreal Height = 128;

    explicit UQOrdersCell(const Frame& frame);

    /// Sets every field, so that a reused cell shows nothing of its last order.
    void initCell(const UQOrderModel& order, bool isPay);

    /// "￥ 12.5", what money paid or is to pay, or "300积分"; "--" for an absurd figure, empty for an order
    /// of another type.
    static QString priceText(const UQOrderModel& order);
    /// "订单已完成", "订单已取消", or for paid goods on their way "已付款，等待配送"; empty for another
    /// state.
    static QString finishText(int orderStatus);

    Callback<const UQOrderModel&> clickCancelButton;
    Callback<const UQOrderModel&> clickPayButton;

private:
    UQOrderModel orderInfo;
    View* const card;
    ImageView* const goodsIcon;
    Label* const goodsNameTextView;
    Label* const goodsNumLabel;
    Label* const goodsPriceLabel;
    Button* const orderCancelButton;
    Button* const payButton;
    View* const orderFinishView;
    Label* const labelForFinish;
};
