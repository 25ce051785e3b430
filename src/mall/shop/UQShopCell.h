#pragma once

#include "models/MallRecords.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// A goods of the mall in a grid: picture, name, price, and its limit's marks.
class UQShopCell : public View {
public:
    /// The grid's item size for a width.
    static QSizeF sizeFor(qreal width, bool square);

    explicit UQShopCell(const Frame& frame);

    void initCellWith(const UQGoodsDetailModel& goods);

    /// The price of a goods as its lists show it, "30元" or "500积分", with the number emphasized.
    static void showPrice(Label& label, const UQGoodsDetailModel& goods);
    /// The deduction line of money goods; empty for points goods.
    static QString deductionText(const UQGoodsDetailModel& goods);
    /// The corner mark of a limit, and the stamp of one that has run out; empty for none.
    static QString limitMark(int restraint);
    static QString endMark(int restraint);

protected:
    void layoutSubviews() override;

private:
    ImageView* const icon;
    Label* const goodsNameLabel;
    Label* const goodsPriceLabel;
    Label* const pointInfoLabel;
    ImageView* const goodsTypeImageView;
    ImageView* const isEndImageView;
};
