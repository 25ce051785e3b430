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

void CodeScanner::pictureArrived()
{
    const qint64 key = picture().cacheKey();
    if (isReading || key == shared<LastReported>().picture)
        return;
    isReading = true;
    const auto read = [picture = picture(), kinds = kinds] { return Barcode::read(picture, kinds); };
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
