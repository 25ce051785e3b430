#include "ui/factory/Images.h"

#include "platform/pictures/Pictures.h"

namespace {

Picture placeholderOn(const QString& background, QSizeF size)
{
    const Picture logo("localImage");
    if (size.width() < logo.size().width() || size.height() < logo.size().height())
        return logo;

    // One entry serves every size, so a list's rows share what has been drawn.
    const QString name = "placeholder/" + background;
    if (!Pictures::contains(name)) {
        const auto paint = [logo, ground = Picture(background)](QPainter& painter, const QRectF& rect) {
            ground.paint(painter, rect);
            logo.paint(painter, centered(logo.size(), rect));
        };
        Pictures::add({{name, Art::Painted{.paint = paint}}});
    }
    return Picture(name).sized(size);
}

} // namespace

Picture ComponentsFactory::drawOriginalImage(QSizeF size)
{
    return placeholderOn("original.jpg", size);
}

Picture ComponentsFactory::drawOriginalWhiteImage(QSizeF size)
{
    return placeholderOn("whitepoint.png", size);
}

QImage ComponentsFactory::subImage(const QImage& image, const QRect& rect)
{
    const QRect inside = rect & image.rect();
    QImage part = inside.isEmpty() ? QImage() : image.copy(inside);
    part.setDevicePixelRatio(1);
    return part;
}
