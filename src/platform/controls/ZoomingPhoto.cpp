#include "platform/controls/ZoomingPhoto.h"

#include "platform/controls/Label.h"
#include "platform/controls/Palette.h"
#include "platform/controls/Spinner.h"

#include <QWheelEvent>

namespace {
constexpr qreal DoubleTapZoom = 2.5;
constexpr qreal LargestZoom = 4;
constexpr Duration DoubleTapInterval = 280ms;
} // namespace

ZoomingPhoto::ZoomingPhoto(const Frame& frame)
    : ScrollView(frame),
      image(add<ImageView>(bounds(), Picture(), ContentMode::Fill)),
      spinner(addFixed<Spinner>(centered({32, 32}, bounds()), QColor(Qt::white))),
      failure(addFixed<Label>(centered({frame.width(), 24}, bounds()), "图片加载失败",
                              TextStyle{.color = Palette::Placeholder, .align = Qt::AlignCenter}))
{
    showsScrollIndicator = false;
    spinner->hide();
    failure->hide();
}

void ZoomingPhoto::setPhoto(const Photo& photo)
{
    zooming.stop();
    secondTapWait.stop();
    failure->hide();
    spinner->setVisible(!photo.url.isEmpty());
    const Picture atHand = photo.picture.isNull() && photo.source ? photo.source->picture() : photo.picture;
    const auto loaded = [this](const QImage& result) {
        spinner->hide();
        failure->setVisible(result.isNull());
        placeImage();
    };
    if (photo.url.isEmpty())
        image->setPicture(atHand);
    else
        image->setImageWithURL(photo.url, atHand, {this, loaded});
    scale = 1;
    placeImage();
    setContentOffset({});
}

void ZoomingPhoto::placeImage()
{
    const QSizeF natural = image->picture().size();
    const qreal width = frame().width() * scale;
    const QSizeF size(width, natural.isEmpty() ? width : width * natural.height() / natural.width());
    image->setFrame({{0, std::max<qreal>(frame().height() - size.height(), 0) / 2}, size});
    setContentSize(size);
}

void ZoomingPhoto::setZoom(qreal zoom, QPointF around)
{
    const QPointF spot = (contentOffset() + around - image->frame().topLeft()) / scale;
    scale = std::clamp<qreal>(zoom, 1, LargestZoom);
    placeImage();
    scrollTo(image->frame().topLeft() + spot * scale - around, false);
}

void ZoomingPhoto::tapped(QPointF point)
{
    if (!secondTapWait.isRunning())
        return secondTapWait.start(DoubleTapInterval, {}, onSingleTap);
    secondTapWait.stop();
    const auto step = [this, point, from = scale, to = scale > 1 ? 1 : DoubleTapZoom](qreal progress) {
        setZoom(std::lerp(from, to, progress), point);
    };
    zooming.start(250ms, {this, step});
}

bool ZoomingPhoto::wantsDrag(const Drag& drag) const
{
    if (!drag.isHorizontal())
        return ScrollView::wantsDrag(drag);
    // At its edge, the photo leaves the drag to the neighbours.
    const qreal x = contentOffset().x();
    return std::abs(horizontalRange().clamp(x - drag.translation().x()) - x) >= 1;
}

void ZoomingPhoto::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    event->setAccepted(std::abs(turn.y()) > std::abs(turn.x()));
    if (event->isAccepted())
        setZoom(scale * std::pow(1.25, turn.y() / 120.0), event->position());
}
