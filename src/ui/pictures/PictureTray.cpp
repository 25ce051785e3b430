#include "ui/pictures/PictureTray.h"

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "ui/pictures/ChosenPictures.h"

PictureTray::PictureTray(const Frame& frame, ChosenPictures* pictures, Look look)
    : View(frame), pictures(pictures), look(std::move(look))
{
    displayImage();
}

qreal PictureTray::heightFor(int tiles) const
{
    const int rows = (tiles + look.columns - 1) / look.columns;
    return rows == 0 ? 0 : rows * look.side + (rows - 1) * look.rowGap;
}

void PictureTray::displayImage()
{
    removeAllSubviews();
    const auto place = [this](int index) {
        return Frame{(index % look.columns) * (look.side + look.columnGap),
                     (index / look.columns) * (look.side + look.rowGap), look.side, look.side};
    };
    for (int index = 0; index < pictures->count(); ++index) {
        auto* tile =
            add<ImageView>(place(index), Picture(pictures->pictures()[index].image), ContentMode::Fill);
        tile->setAccessibleName(QString("图片%1").arg(index + 1));
        tile->setOnTap({this, [this, index] { pictures->preview(index); }});
    }
    int tiles = pictures->count();
    if (!pictures->isFull()) {
        auto* adding = add<Button>(place(tiles), look.addPicture, "添加图片");
        adding->setBackgroundPicture(look.addPicture);
        adding->setPicture({});
        adding->setOnTap({this, [this] { pictures->add(); }});
        ++tiles;
    }
    const qreal height = heightFor(tiles);
    if (height != frame().height()) {
        setHeight(height);
        onResize();
    }
}
