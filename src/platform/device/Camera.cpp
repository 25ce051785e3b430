#include "platform/device/Camera.h"

#include "platform/core/NotificationCenter.h"
#include "platform/device/SamplePhotos.h"
#include "platform/device/Simulator.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

constexpr Notification<> SimulatedPictureChanged{"deviceCameraPictureChanged"};
constexpr auto SimulatedCaption = "模拟相机";

struct SimulatedCamera {
    QImage picture;
    bool isAllowed = true;
};

QImage simulatedPicture()
{
    QImage& picture = shared<SimulatedCamera>().picture;
    if (picture.isNull())
        picture = samplePhoto(0);
    return picture;
}

} // namespace

bool Device::hasCamera()
{
    return configuration().isSimulated() || !QMediaDevices::defaultVideoInput().isNull();
}

bool Device::cameraAllowed()
{
    return shared<SimulatedCamera>().isAllowed;
}

void Device::simulateCameraPermission(bool allowed)
{
    shared<SimulatedCamera>().isAllowed = allowed;
}

void Device::simulateCameraPicture(const QImage& picture)
{
    shared<SimulatedCamera>().picture = picture;
    SimulatedPictureChanged.post();
}

struct CameraView::Capture {
    QCamera camera;
    QVideoSink sink;
    QMediaCaptureSession session;
};

CameraView::CameraView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::black);
    SimulatedPictureChanged.observe({this, [this] { showPicture(simulatedPicture()); }});
}

CameraView::~CameraView() = default;

void CameraView::start()
{
    if (running || !Device::hasCamera() || !Device::cameraAllowed())
        return;
    running = true;
    if (configuration().isSimulated())
        return showPicture(simulatedPicture());

    if (!capture) {
        capture = std::make_unique<Capture>();
        capture->session.setCamera(&capture->camera);
        capture->session.setVideoSink(&capture->sink);
        connect(&capture->sink, &QVideoSink::videoFrameChanged, this,
                [this](const QVideoFrame& frame) { showPicture(frame.toImage()); });
    }
    capture->camera.start();
}

void CameraView::stop()
{
    running = false;
    if (capture)
        capture->camera.stop();
}

void CameraView::setTorchOn(bool on)
{
    torchOn = on;
    if (capture)
        capture->camera.setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff);
}

void CameraView::showPicture(const QImage& picture)
{
    if (!running || picture.isNull())
        return;
    shown = picture;
    update();
    pictureArrived();
}

QStringList CameraView::visibleTexts() const
{
    return configuration().isSimulated() ? QStringList{SimulatedCaption} : QStringList();
}

void CameraView::draw(QPainter& painter)
{
    Frame place({}, QSizeF(shown.size()).scaled(size(), Qt::KeepAspectRatioByExpanding));
    place.moveCenter(bounds().center());
    painter.drawImage(place, shown);

    if (configuration().isSimulated())
        Simulator::paintTag(painter, {width() - 76.0, height() - 32.0}, SimulatedCaption);
}
