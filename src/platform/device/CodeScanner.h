#pragma once

#include "platform/device/Barcode.h"
#include "platform/device/Camera.h"

/// A camera view that reads the codes it sees, for as long as it runs.
class CodeScanner : public CameraView {
public:
    explicit CodeScanner(const Frame& frame = {}, Barcode::Kinds kinds = Barcode::Kinds::Any);

    /// Runs for every picture that holds a code, so stop() at the first. A still picture counts once.
    Callback<const QString&> onCode;
    /// The part of this view in which codes are read; the whole picture when empty.
    Frame rectOfInterest;

protected:
    void pictureArrived() override;

private:
    QImage pictureOfInterest() const;

    const Barcode::Kinds kinds;
    bool isReading = false;
};
