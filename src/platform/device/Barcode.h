#pragma once

#include <QImage>

namespace Barcode {

enum class Kinds {
    Qr,
    Package, ///< the bar codes and square codes on packages, but no QR code
    Any,
};

/// The text of a code in the picture; empty when there is none. May be called from any thread.
QString read(const QImage& picture, Kinds kinds = Kinds::Any);

/// A sharp QR code of error correction M, with a margin counted in modules. Null when the text is empty
/// or too long.
QImage qrCode(const QString& text, int pixels, int margin = 1);
/// EAN-13 for thirteen digits with a right check digit, else Code 128. Null when the text fits neither.
QImage barCode(const QString& text, QSize pixels);

} // namespace Barcode
