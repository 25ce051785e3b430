#include "account/profile/PictureCropPage.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/pages/Window.h"
#include "ui/Theme.h"

#include <QPainter>
#include <QWheelEvent>

namespace {

constexpr QRectF CutWindow{0, 120, Screen::Width, Screen::Width};
constexpr qreal GreatestZoom = 4;
constexpr qreal ZoomPerNotch = 1.1;
/// The window's size in pixels on a phone; a larger cut is scaled down to it.
constexpr int LargestSide = 750;

} // namespace

PictureCropPage::PictureCropPage(QImage photo, Callback<const QImage&> chosen)
    : photo(std::move(photo)), chosen(std::move(chosen))
{
    setCut(QRectF(this->photo.rect()).center(), this->photo.width());
}

void PictureCropPage::viewDidLoad()
{
    setBackgroundColor(Qt::black);
    const TextStyle white{.size = Theme::LargeSize, .color = Qt::white, .align = Qt::AlignHCenter};
    add<Label>({0, 64, Screen::Width, 30}, "移动和缩放", white);
    auto* bar = add<View>({0, Screen::Height - 72, Screen::Width, 72});
    bar->setBackgroundColor(QColor(20, 20, 20, 220));
    bar->add<Button>({0, 0, 80, 72}, "取消", white)->setOnTap({this, &Page::goBack});
    bar->add<Button>({Screen::Width - 80, 0, 80, 72}, "选取", white)
        ->setOnTap({this, &PictureCropPage::choose});
}

void PictureCropPage::viewWillAppear()
{
    Window::current().setStatusBarStyle(StatusBarStyle::Light);
}

void PictureCropPage::setCut(QPointF centre, qreal side)
{
    const qreal whole = std::min(photo.width(), photo.height());
    side = std::clamp(side, whole / GreatestZoom, whole);
    cut = {std::clamp(centre.x() - side / 2, 0.0, photo.width() - side),
           std::clamp(centre.y() - side / 2, 0.0, photo.height() - side), side, side};
    update();
}

void PictureCropPage::dragMoved(const Drag& drag)
{
    setCut(cutAtDragStart.center() - drag.translation() * cut.width() / CutWindow.width(), cut.width());
}

void PictureCropPage::wheelEvent(QWheelEvent* event)
{
    const qreal notches = qreal(event->angleDelta().y()) / int(QWheelEvent::DefaultDeltasPerStep);
    setCut(cut.center(), cut.width() / std::pow(ZoomPerNotch, notches));
}

void PictureCropPage::draw(QPainter& painter)
{
    const qreal scale = CutWindow.width() / cut.width();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(CutWindow.topLeft() - cut.topLeft() * scale, QSizeF(photo.size()) * scale),
                      photo);

    const QColor veil(0, 0, 0, 150);
    painter.fillRect(QRectF(bounds().topLeft(), CutWindow.topRight()), veil);
    painter.fillRect(QRectF(CutWindow.bottomLeft(), bounds().bottomRight()), veil);
    painter.setPen(Qt::white);
    painter.drawRect(CutWindow.adjusted(0.5, 0.5, -0.5, -0.5));
}

void PictureCropPage::choose()
{
    const QImage square = photo.copy(cut.toRect());
    close();
    chosen(square.width() > LargestSide ? square.scaledToWidth(LargestSide, Qt::SmoothTransformation)
                                        : square);
}
