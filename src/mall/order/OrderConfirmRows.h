#pragma once

#include "models/MallRecords.h"
#include "platform/core/Callback.h"
#include "platform/view/View.h"

class Hairline;
class ImageView;
class Label;

// The rows of the order confirmation, each as wide as the screen.

/// The chosen address: receiver and number, and the address in at most three small lines.
class UQOrderComfirmAddressCell : public View {
public:
    explicit UQOrderComfirmAddressCell(const Frame& frame);

    void show(const UQAddressModel& address);
    /// The row's height for an address.
    static qreal heightFor(const UQAddressModel& address);

    Label* const titleLabel;
    Label* const contentLabel;
};

/// The prompt to choose an address, where none is chosen yet.
class UQOrderComfirmNonAddressCell : public View {
public:
    explicit UQOrderComfirmNonAddressCell(const Frame& frame);
};

/// A line of the order: a title at the left, a value at the right, and a rule below.
class UQOrderComfirmContentCell : public View {
public:
    explicit UQOrderComfirmContentCell(const Frame& frame);

    Label* const titleLabel;
    Label* const valueLabel;
    Hairline* const lineView;
};

/// The points deduction of money goods, with its switch.
class UQOrderComfirmPointsCell : public View {
public:
    explicit UQOrderComfirmPointsCell(const Frame& frame);

    Label* const titleLabel;
    Label* const contenLabel;
    ImageView* const icon;
};

/// The bar below the rows that offers ways to earn points, while the user has too few.
class UQGetMorePoints : public View {
public:
    explicit UQGetMorePoints(const Frame& frame);

    Action getMorePoints;
};
