#include "platform/controls/ImageView.h"

#include "platform/core/Runtime.h"
#include "platform/pictures/ImageLoader.h"

ImageView::ImageView(const Frame& frame, const Picture& picture, ContentMode mode)
    : View(frame), shown(picture), contentMode(mode)
{
    setInteractive(false);
}

void ImageView::setPicture(const Picture& picture)
{
    load.drop();
    address.clear();
    shown = picture;
    held = {};
    update();
}

void ImageView::setImageWithURL(const QString& url, const Picture& placeholder, Callback<const QImage&> done)
{
    const QString wanted = url; // The caller may have passed url().
    auto& loader = shared<ImageLoader>();
    const QImage atHand = loader.cached(wanted);
    setPicture(atHand.isNull() ? placeholder : atHand);
    address = wanted;
    if (!atHand.isNull())
        return done(atHand);

    const QObject* loading = load.renew();
    const auto arrived = [this, done](const QImage& image) {
        if (!image.isNull()) {
            shown = image;
            update();
        }
        done(image);
    };
    loader.load(wanted, {loading, arrived});
}

void ImageView::setContentMode(ContentMode mode)
{
    contentMode = mode;
    update();
}

void ImageView::setTint(const QColor& color)
{
    tint = color;
    update();
}

ImageView* ImageView::round()
{
    setCornerRadius(Screen::Height);
    return this;
}

QStringList ImageView::visibleTexts() const
{
    const QString words = shown.words();
    return words.isEmpty() ? QStringList() : QStringList{words};
}

QRectF ImageView::pictureRect() const
{
    const bool covers = contentMode == ContentMode::Fill
                        || (contentMode == ContentMode::Automatic && !shown.bitmap().isNull());
    if (covers)
        return centered(shown.size().scaled(size(), Qt::KeepAspectRatioByExpanding), rect());
    if (contentMode == ContentMode::Fit)
        return centered(shown.size().scaled(size(), Qt::KeepAspectRatio), rect());
    return contentMode == ContentMode::Center ? centered(shown.size(), rect()) : QRectF(rect());
}

void ImageView::draw(QPainter& painter)
{
    (tint.isValid() ? shown.tinted(tint) : shown)
        .paintRounded(painter, pictureRect(), cornerRadius(), rect(), &held);
}
