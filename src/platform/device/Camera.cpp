#include "platform/device/Camera.h"

#include "platform/core/NotificationCenter.h"
#include "platform/device/Media.h"
#include "platform/device/SamplePhotos.h"
#include "platform/device/Simulator.h"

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
    if (configuration().isSimulated())
        return true;
    Media* media = Media::get();
    return media && media->hasCamera();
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
        Media* media = Media::get();
        if (!media)
            return;
        capture = media->camera(Callback<const QImage&>(this, &CameraView::showPicture));
    }
    capture->start();
}

void CameraView::stop()
{
    running = false;
    if (capture)
        capture->stop();
}

void CameraView::setTorchOn(bool on)
{
    torchOn = on;
    if (capture)
        capture->setTorchOn(on);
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
