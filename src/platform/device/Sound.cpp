#include "platform/device/Sound.h"

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/device/Media.h"
#include "platform/device/SystemNotifications.h"

#include <numbers>

namespace {

constexpr int SampleRate = 44100;
constexpr Duration ChimeLength = 1600ms;
constexpr Duration VibrationLength = 400ms;
/// Time for the sound system to start and to drain.
constexpr Duration OutputSlack = 1s;

/// Four rising bell notes, as 16-bit mono samples.
QByteArray chime()
{
    constexpr std::array Pitches{659.3, 784.0, 987.8, 1318.5};
    constexpr double NoteGap = 0.16, Attack = 0.004, Decay = 5.5, Loudness = 7000;

    QList<qint16> samples(SampleRate * ChimeLength.count() / 1000);
    for (qsizetype index = 0; index < samples.size(); ++index) {
        double age = double(index) / SampleRate;
        double level = 0;
        for (const double pitch : Pitches) {
            const double phase = 2 * std::numbers::pi * pitch * age;
            const double envelope = std::clamp(age / Attack, 0.0, 1.0) * std::exp(-Decay * age);
            level += envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase));
            age -= NoteGap;
        }
        samples[index] = qint16(level * Loudness);
    }
    return {reinterpret_cast<const char*>(samples.constData()), samples.size() * qsizetype(sizeof(qint16))};
}

struct Speaker : QObject {
    void ring()
    {
        Media* media = Media::get();
        if (!media)
            return;
        if (samples.isEmpty())
            samples = chime();
        output = media->play(samples, SampleRate);
        if (output)
            release.start(ChimeLength + OutputSlack, {this, [this] { output.reset(); }});
    }

    QByteArray samples;
    std::unique_ptr<QObject> output;
    Timer release;
    Duration busyUntil{};
    QList<Device::AlertSound> played;
};

} // namespace

void Device::playAlert(AlertSound alert)
{
    Speaker& speaker = shared<Speaker>();
    if (alert == AlertSound() || Clock::uptime() < speaker.busyUntil)
        return;
    speaker.busyUntil = Clock::uptime() + (alert.rings ? ChimeLength : VibrationLength);
    if (configuration().isSimulated())
        speaker.played << alert;
    if (alert.rings && hasDesktop())
        speaker.ring();
}

QList<Device::AlertSound> Device::playedAlerts()
{
    return shared<Speaker>().played;
}
