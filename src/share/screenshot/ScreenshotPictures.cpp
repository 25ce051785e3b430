#include "share/screenshot/ScreenshotPictures.h"

#include "Common/http/Address.h"
#include "api/frame/PictureUpload.h"
#include "platform/controls/TextStyle.h"
#include "platform/device/Barcode.h"
#include "platform/device/Identity.h"
#include "platform/pages/Window.h"
#include "ui/Theme.h"

#include <QPainter>

#include <span>

namespace {

constexpr Frame Band{0, Screen::Height, Screen::Width, 106};
constexpr Frame CodeFrame{15, Screen::Height + 15, 76, 76};
/// A code of a few dozen modules cannot be read at one pixel to the point.
constexpr qreal LeastScale = 2;

QString downloadPage()
{
    const QString market =
        Address::partner("app_market", "o/simple.jsp", {{"pkgname", Device::bundleIdentifier()}});
    return market.isEmpty() ? Address::make(Base::Download, "wx/") : market;
}

} // namespace

QImage imageWithScreenshot()
{
    return Window::current().grab().toImage();
}

QByteArray dataWithScreenshotInPNGFormat()
{
    return api::encodedPicture(imageWithScreenshot(), "PNG").value_or(QByteArray());
}

QImage getQRView(const QImage& screenshot)
{
    const qreal scale = std::max(LeastScale, screenshot.width() / Screen::Width);
    QImage canvas((QSizeF(Screen::Width, Band.bottom()) * scale).toSize(), QImage::Format_RGB32);
    canvas.fill(ScreenshotGround);

    QPainter painter(&canvas);
    painter.scale(scale, scale);
    painter.drawImage(CodeFrame, Barcode::qrCode(downloadPage(), qRound(CodeFrame.width() * scale)));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(Screen::Bounds, screenshot);
    paintText(painter, {106, Band.top() + 31, 160, 44}, "长按识别图中二维码\n立即找到分享的内容",
              {.size = Theme::BodySize, .color = Qt::white, .lines = 0, .lineSpacing = 3});
    painter.end();
    return canvas;
}

QImage imageBlackToTransparent(const QImage& image, const QColor& color)
{
    constexpr QRgb LightestInk = 0x999998;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(result.scanLine(y)), result.width()))
            pixel = (pixel & RGB_MASK) > LightestInk ? 0 : color.rgb();
    }
    return result;
}
