#pragma once

#include "models/MallRecords.h"
#include "platform/view/View.h"

class Button;
class ImageView;
class Label;

/// A bought item in a list: picture, name, quantity, total, state, an action button and a cancel button.
/// The buttons report the row that the cell shows.
class UQCrashBaseCell : public View {
public:
    /// A row whose buttons are shown, and one without them.
    static constexpr qreal Height = 122;
    static constexpr qreal ShortHeight = 74;

    explicit UQCrashBaseCell(const Frame& frame);

    /// How high the row of a card order is.
    static qreal getCellHeight(const ZVOrderInfo& order);
    /// How high the row of a points record is.
    static qreal getCellHeight(bool isUsed) { return isUsed ? ShortHeight : Height; }

    Callback<int> orderBtnClick;
    Callback<int> cancelOrderBtnClick;

protected:
    ImageView* const productImageView;
    Label* const productNameLabel;
    Label* const productNumberLabel;
    Label* const productSunLabel;
    Label* const orderStatusLabel;
    Button* const orderBtn;
    Button* const cancelOrderBtn;
    int curentRow = 0;
};

/// A card order: its state decides the status text and the buttons.
class ZVOrderCell : public UQCrashBaseCell {
public:
    using UQCrashBaseCell::UQCrashBaseCell;

    void updateViewBydata(const ZVOrderInfo& order, int row);
    /// Sets the status text and both buttons for every state, so that a reused cell keeps nothing of the
    /// order it showed before.
    void updateButtonStatus(const ZVOrderInfo& order);
};
