#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

/// The desktop's camera and sound, from the module "media", which is loaded when one of them is first needed.
class Media {
public:
    /// A camera's live pictures, which stop when it is destroyed.
    class Camera {
    public:
        virtual ~Camera() = default;
        virtual void start() = 0;
        virtual void stop() = 0;
        virtual void setTorchOn(bool on) = 0;
    };

    virtual ~Media() = default;

    virtual bool hasCamera() = 0;
    /// The desktop's camera, which hands each picture to the callback while it runs.
    virtual std::unique_ptr<Camera> camera(std::function<void(const QImage&)> picture) = 0;
    /// Plays 16-bit mono samples on the desktop's sound output, until the returned object is destroyed.
    /// Null when there is no output.
    virtual std::unique_ptr<QObject> play(const QByteArray& samples, int sampleRate) = 0;

    /// Loads the module. Null, with a critical message, when it is missing.
    static Media* get();
};

/// The module's one function, under this name, answers with the backend, which lasts as long as the process.
using GetMedia = Media* (*)();
constexpr auto GetMediaName = "quorinMedia";
