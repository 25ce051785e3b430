#include "points/records/ProductCell.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/view/Screen.h"
#include "ui/Theme.h"

namespace {

constexpr qreal TileHeight = 114;
constexpr QSizeF PictureSize{142, 76};
constexpr qreal PictureTop = 12;
constexpr qreal NameTop = 96;
constexpr qreal NameHeight = 20;

} // namespace

ProductCell::ProductCell(const Frame& frame, int cellType)
    : View(frame), cellType(cellType), tiles{createView(0), createView(1)}
{
    setBackgroundColor(Qt::white);
}

ProductCell::Tile ProductCell::createView(int index)
{
    // The two tiles overlap by a point, so that no seam shows between them.
    const qreal width = Screen::Width / 2;
    auto* tile = add<View>({index * width - index, 0, width, TileHeight});
    // The picture keeps its size and sits a little towards the middle of the row.
    const qreal pictureLeft = (width - PictureSize.width()) / 2 + 3 - 6 * index;
    auto* picture = tile->add<ImageView>({pictureLeft, PictureTop, PictureSize.width(), PictureSize.height()},
                                         Picture(), ContentMode::Fill);
    picture->setBackgroundColor(Qt::white);
    picture->setCornerRadius(4);
    auto* name = tile->add<Label>({0, NameTop, width, NameHeight}, QString(),
                                  TextStyle{.size = Theme::BodySize, .align = Qt::AlignCenter});
    tile->setOnTap({this, [this, index] { viewClick(index); }});
    return {tile, picture, name};
}

void ProductCell::updateViewBydata(const QList<ProductInfo>& products, int row)
{
    firstRow = 2 * row;
    updateView(0, products);
    if (products.size() == firstRow + 1)
        tiles[1].view->hide();
    else
        updateView(1, products);
}

void ProductCell::updateView(int index, const QList<ProductInfo>& products)
{
    const Tile& tile = tiles[index];
    tile.view->show();
    const ProductInfo& product = products.at(firstRow + index);
    tile.picture->setImageWithURL(cellType != 0 ? product.money_img_simple_url : product.img_simple_url,
                                  Picture("scorecardprompt"));
    tile.name->setText(product.productName);
    tile.view->setAccessibleName(product.productName);
}

void ProductCell::viewClick(int index)
{
    btnClick(firstRow + index);
}
