#include "platform/device/SamplePhotos.h"

#include <QPainter>
#include <QPainterPath>

namespace {

struct Scenery {
    QRgb sky;
    QRgb horizon;
    QRgb hills;
};

constexpr std::array<Scenery, SamplePhotoCount> Sceneries{{
    {0x5BB6F0, 0xDDF2FD, 0x3E9B63},
    {0xF7836B, 0xFFE0A8, 0x7A4A6B},
    {0x22356B, 0x7F8FCB, 0x1B2A4A},
    {0x7FD6D0, 0xF2FBE9, 0x2C8C82},
    {0xF2B84B, 0xFFF3D1, 0xB5652F},
    {0xB79BE3, 0xFBE3F0, 0x5E548E},
    {0x9DB8CC, 0xF4F7FA, 0x54718A},
    {0xF59BB3, 0xFFF0E6, 0x6FA86A},
}};
constexpr int RidgeCount = 3;

QPainterPath ridge(QSizeF size, qreal height, qreal phase)
{
    QPainterPath path({0, size.height()});
    for (qreal x = 0; x <= size.width(); x += 4) {
        const qreal wave = std::sin(x / 130 + phase) + 0.45 * std::sin(x / 57 + 2 * phase);
        path.lineTo(x, size.height() * (height + 0.045 * wave));
    }
    path.lineTo(size.width(), size.height());
    return path;
}

} // namespace

QImage samplePhoto(int index)
{
    const Scenery& scenery = Sceneries.at(index % SamplePhotoCount);
    QImage photo(index % 2 ? QSize(800, 600) : QSize(600, 800), QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, photo.height() * 0.65);
    sky.setStops({{0, QColor(scenery.sky)}, {1, QColor(scenery.horizon)}});
    painter.fillRect(photo.rect(), sky);
    painter.setBrush(QColor(255, 252, 235, 230));
    painter.drawEllipse(QPointF(photo.width() * (0.3 + 0.2 * (index % 3)), photo.height() * 0.3), 52, 52);

    for (int row = 0; row < RidgeCount; ++row) {
        QColor color(scenery.hills);
        color.setAlphaF(float(row + 1) / RidgeCount);
        painter.fillPath(ridge(photo.size(), 0.55 + 0.13 * row, index + 2.1 * row), color);
    }
    return photo;
}
