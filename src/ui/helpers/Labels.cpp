#include "ui/helpers/Labels.h"

#include <QPainter>

void setForIconCode(ImageView* view, char16_t code, qreal size, const QColor& color)
{
    view->setSize({size, size});
    view->setPicture(Picture::glyph(code, size));
    if (color.isValid())
        view->setTint(color);
}

ImageView* labelForIconCode(char16_t code, qreal size, const QColor& color)
{
    auto* view = new ImageView;
    setForIconCode(view, code, size, color);
    return view;
}

ImageView* addLabel(View* host, char16_t code, qreal size, const QColor& color)
{
    ImageView* view = host->addSubview(labelForIconCode(code, size, color));
    view->setCenter(host->bounds().center());
    return view;
}

void UILabelStrikeThrough::draw(QPainter& painter)
{
    const qreal length = textWidth(text(), textStyle().size, textStyle().bold);
    const qreal start = textStyle().align & Qt::AlignHCenter ? (width() - length) / 2 : 0;
    painter.fillRect(QRectF(start, height() / 2.0 + 0.5, length, 1), Qt::white);
    Label::draw(painter);
}
