#pragma once

#include "models/CardProductRecords.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// A row of two card tiles, each a picture over a name; the second is hidden where the list has run out.
class ProductCell : public View {
public:
    static constexpr qreal Height = 113;

    /// `cellType` 0 shows each card's points picture, any other value its money picture.
    ProductCell(const Frame& frame, int cellType);

    /// Shows the cards of row `row` of the list: those at 2 × row and the one after it, where there is one.
    void updateViewBydata(const QList<ProductInfo>& products, int row);

    int productCellType() const { return cellType; }
    /// A tile was tapped, with the index of its card in the list.
    Callback<int> btnClick;

private:
    struct Tile {
        View* view;
        ImageView* picture;
        Label* name;
    };

    Tile createView(int index);
    void updateView(int index, const QList<ProductInfo>& products);
    void viewClick(int index);

    const int cellType;
    Tile tiles[2];
    int firstRow = 0;
};
