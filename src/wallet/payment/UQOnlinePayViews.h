#pragma once

#include "models/MallRecords.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// The amount to pay, above the payment ways.
class UQOnlinePayHeader : public View {
public:
    static constexpr qreal Height = 104;

    explicit UQOnlinePayHeader(const Frame& frame);

    void initHeaderView(qint64 totalCents);

    Label* totalPriceLabel;
};

/// One payment way, with its mark of being chosen.
class UQOnlinePayTypeCell : public View {
public:
    static constexpr qreal Height = 50;

    explicit UQOnlinePayTypeCell(const Frame& frame);

    void initCell(const UQPaymentModel& payment);

    ImageView* payIcon;
    ImageView* selectIcon;
    View* lineView;
    ImageView* saleIcon;
    Label* nameLabel;
    Label* descLabel;
};
