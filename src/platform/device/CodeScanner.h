#pragma once

#include "platform/device/Barcode.h"
#include "platform/device/Camera.h"

/// A camera view that reads the codes it sees, for as long as it runs.
class CodeScanner : public CameraView {
public:
    explicit CodeScanner(const Frame& frame = {}, Barcode::Kinds kinds = Barcode::Kinds::Any);

    /// Runs for every picture that holds a code, so stop() at the first. A still picture counts once.
    Callback<const QString&> onCode;

protected:
    void pictureArrived() override;

private:
    const Barcode::Kinds kinds;
    bool isReading = false;
};
