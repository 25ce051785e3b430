#include "platform/device/CodeScanner.h"

#include "platform/core/Background.h"
#include "platform/core/Runtime.h"

namespace {

/// A simulated camera never looks away, and "scan again" must not find the same code at once.
struct LastReported {
    qint64 picture = 0;
};

} // namespace

CodeScanner::CodeScanner(const Frame& frame, Barcode::Kinds kinds) : CameraView(frame), kinds(kinds) {}

QImage CodeScanner::pictureOfInterest() const
{
    if (rectOfInterest.isEmpty())
        return picture();
    // The picture covers the view, and is cut off evenly where it sticks out.
    const qreal scale = std::min(picture().width() / frame().width(), picture().height() / frame().height());
    const QPointF fromCenter = (rectOfInterest.topLeft() - bounds().center()) * scale;
    return picture().copy(
        QRectF(QRectF(picture().rect()).center() + fromCenter, rectOfInterest.size() * scale).toRect());
}

void CodeScanner::pictureArrived()
{
    const qint64 key = picture().cacheKey();
    if (isReading || key == shared<LastReported>().picture)
        return;
    isReading = true;
    const auto read = [picture = pictureOfInterest(), kinds = kinds] {
        return Barcode::read(picture, kinds);
    };
    inBackground(this, read, [this, key](const QString& code) {
        isReading = false;
        if (isRunning() && !code.isEmpty()) {
            shared<LastReported>().picture = key;
            onCode(code);
        }
        if (isRunning() && picture().cacheKey() != key)
            pictureArrived();
    });
}
