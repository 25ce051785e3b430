#include "ui/helpers/ImageTools.h"

#include <QBuffer>

namespace {

constexpr int Channels = 4;

/// Averages each pixel with `reach` neighbours on either side, the edge pixels repeating beyond the edge.
/// The result is transposed, so that a second call blurs the other way and turns it back.
QImage blurRowsTransposed(const QImage& source, int reach)
{
    QImage result(source.height(), source.width(), source.format());
    uchar* const out = result.bits();
    const qsizetype stride = result.bytesPerLine();
    const int last = source.width() - 1;
    const int span = 2 * reach + 1;
    for (int y = 0; y < source.height(); ++y) {
        const uchar* row = source.constScanLine(y);
        for (int channel = 0; channel < Channels; ++channel) {
            const auto at = [&](int x) { return row[std::clamp(x, 0, last) * Channels + channel]; };
            int sum = 0;
            for (int x = -reach; x <= reach; ++x)
                sum += at(x);
            for (int x = 0; x <= last; ++x) {
                out[x * stride + y * Channels + channel] = uchar((sum + reach) / span);
                sum += at(x + reach + 1) - at(x - reach);
            }
        }
    }
    return result;
}

QImage boxBlurred(const QImage& image, int reach)
{
    QImage blurred = blurRowsTransposed(blurRowsTransposed(image, reach), reach);
    blurred.setDevicePixelRatio(image.devicePixelRatio());
    return blurred;
}

QByteArray jpegOf(const QImage& image, qreal quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", qRound(quality * 100));
    return buffer.data();
}

} // namespace

QImage boxblurImageWithBlur(qreal blur, const QImage& image)
{
    const int kernel = (blur >= 0 && blur <= 1 ? int(blur * 20) : 10) | 1;
    return boxBlurred(image.convertToFormat(QImage::Format_RGB32), kernel / 2);
}

QImage gaussianBlurred(const QImage& image, qreal radius)
{
    // Three box blurs come within a few percent of a Gaussian.
    QImage blurred = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < 3; ++pass)
        blurred = boxBlurred(blurred, qRound(radius));
    return blurred;
}

QByteArray uq_dataWithMaxSize(const QImage& image, qsizetype maxBytes)
{
    constexpr qreal QualityStep = 0.6;
    constexpr qreal LowestQuality = 0.01;
    QByteArray smallest = jpegOf(image, 1);
    for (qreal quality = QualityStep; smallest.size() > maxBytes && quality >= LowestQuality;
         quality *= QualityStep)
        if (QByteArray data = jpegOf(image, quality); data.size() < smallest.size())
            smallest = std::move(data);
    return smallest;
}
