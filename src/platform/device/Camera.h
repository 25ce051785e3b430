#pragma once

#include "platform/device/Media.h"
#include "platform/view/View.h"

namespace Device {

bool hasCamera();
/// Always true on a desktop, which does not ask.
bool cameraAllowed();
void simulateCameraPermission(bool allowed);

/// What a simulated camera sees from now on.
void simulateCameraPicture(const QImage& picture);

/// Presents the camera. One of the two callbacks runs once it has been dismissed.
void takePhoto(Callback<const QImage&> taken, Action cancelled = {});

} // namespace Device

/// The camera's live picture. Without a camera, or without the permission, it stays dark.
class CameraView : public View {
public:
    explicit CameraView(const Frame& frame = {});
    ~CameraView() override;

    void start();
    /// The last picture stays on show.
    void stop();
    bool isRunning() const { return running; }
    /// Null until the camera has delivered one.
    const QImage& picture() const { return shown; }

    bool isTorchOn() const { return torchOn; }
    void setTorchOn(bool on);

    QStringList visibleTexts() const override;

protected:
    virtual void pictureArrived() {}
    void draw(QPainter& painter) override;

private:
    void showPicture(const QImage& picture);

    std::unique_ptr<Media::Camera> capture;
    QImage shown;
    bool running = false;
    bool torchOn = false;
};
