#pragma once

#include "models/WalletRecords.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A health-money exchange card, drawn as a ticket with its value on the stub.
class MyCouponHealthCell : public View {
public:
    static constexpr qreal Height = 82;

    explicit MyCouponHealthCell(const Frame& frame);

    void setData(const ExchangeCard& card);

    Label* lblTitle;
    Label* lblMoney;
    Label* lblcontent;
    Label* lblTime;
    ImageView* imgCorner;
};
