#include "platform/device/Media.h"

#include <QAudioSink>
#include <QBuffer>
#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

class DesktopCamera : public Media::Camera {
public:
    explicit DesktopCamera(std::function<void(const QImage&)> picture)
    {
        session.setCamera(&camera);
        session.setVideoSink(&sink);
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink,
                         [picture](const QVideoFrame& frame) { picture(frame.toImage()); });
    }

    void start() override { camera.start(); }
    void stop() override { camera.stop(); }
    void setTorchOn(bool on) override { camera.setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff); }

private:
    QCamera camera;
    QVideoSink sink;
    QMediaCaptureSession session;
};

/// The samples and the output that plays them.
class Playing : public QObject {
public:
    Playing(const QAudioDevice& device, const QByteArray& samples, int sampleRate)
    {
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        output = std::make_unique<QAudioSink>(device, format);
        buffer.setData(samples);
        buffer.open(QIODevice::ReadOnly);
        output->start(&buffer);
    }

private:
    QBuffer buffer;
    std::unique_ptr<QAudioSink> output;
};

class DesktopMedia : public Media {
public:
    bool hasCamera() override { return !QMediaDevices::defaultVideoInput().isNull(); }

    std::unique_ptr<Camera> camera(std::function<void(const QImage&)> picture) override
    {
        return std::make_unique<DesktopCamera>(std::move(picture));
    }

    std::unique_ptr<QObject> play(const QByteArray& samples, int sampleRate) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return nullptr;
        return std::make_unique<Playing>(device, samples, sampleRate);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT Media* quorinMedia()
{
    // It holds nothing, so one for the whole process is enough.
    static DesktopMedia media;
    return &media;
}
