#pragma once

#include "models/MallRecords.h"
#include "models/ZVScoreInfo.h"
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
    void showStatus(const QString& text, const QColor& color);
    /// The action button with this title, or hidden for none.
    void showAction(const QString& title, const QColor& color, bool enabled);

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

/// A card bought with points, from the ledger, with the button that uses it; a used one says so.
class ZVConvertListNewCell : public UQCrashBaseCell {
public:
    explicit ZVConvertListNewCell(const Frame& frame);

    void updateViewBydata(const ZVScoreInfo& record, int row);
    void updateButtonStatus(const ZVScoreInfo& record);

private:
    Label* const userDateLabel;
};
