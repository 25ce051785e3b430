#include "platform/device/Barcode.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

using ZXing::BarcodeFormat;

namespace {

/// On the library's scale of 0 to 8.
constexpr int CorrectionLevelM = 4;
constexpr int BarCodeMargin = 20;

ZXing::BarcodeFormats formatsOf(Barcode::Kinds kinds)
{
    using enum BarcodeFormat;
    const auto onPackages = EAN13 | EAN8 | UPCE | Code128 | Code39 | Code93 | DataMatrix | PDF417 | Aztec;
    if (kinds == Barcode::Kinds::Qr)
        return QRCode;
    return kinds == Barcode::Kinds::Package ? onPackages : onPackages | QRCode;
}

QImage write(const ZXing::MultiFormatWriter& writer, const QString& text, QSize pixels)
{
    try {
        const ZXing::BitMatrix matrix = writer.encode(text.toStdWString(), pixels.width(), pixels.height());
        QImage picture(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
        for (int y = 0; y < matrix.height(); ++y)
            for (int x = 0; x < matrix.width(); ++x)
                picture.scanLine(y)[x] = matrix.get(x, y) ? 0 : 255;
        return picture;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

QString Barcode::read(const QImage& picture, Kinds kinds)
{
    if (picture.isNull())
        return {};
    ZXing::DecodeHints hints;
    hints.setFormats(formatsOf(kinds));
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::Result result = ZXing::ReadBarcode(
        {grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine())},
        hints);
    return result.isValid() ? QString::fromStdWString(result.text()) : QString();
}

QImage Barcode::qrCode(const QString& text, int pixels, int margin)
{
    ZXing::MultiFormatWriter writer(BarcodeFormat::QRCode);
    writer.setEncoding(ZXing::CharacterSet::UTF8).setEccLevel(CorrectionLevelM).setMargin(margin);
    return write(writer, text, {pixels, pixels});
}

QImage Barcode::barCode(const QString& text, QSize pixels)
{
    const auto as = [&](BarcodeFormat format) {
        return write(ZXing::MultiFormatWriter(format).setMargin(BarCodeMargin), text, pixels);
    };
    constexpr qsizetype EanLength = 13;
    const QImage ean = text.size() == EanLength ? as(BarcodeFormat::EAN13) : QImage();
    return ean.isNull() ? as(BarcodeFormat::Code128) : ean;
}
