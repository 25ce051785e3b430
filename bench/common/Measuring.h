#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

/// How the application and the bare window are both measured.
namespace measuring {

/// The bare program's openings, when it is not told how many.
constexpr int PagesToChurn = 500;
/// How often growth opens and closes every page, after a first round.
constexpr int RoundsToChurn = 10;
constexpr int ScrollFrames = 480;
constexpr int PointsPerFrame = 16;
constexpr qint64 FramePeriodMicroseconds = 8'000;

inline double millisecondsOf(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

/// Handles every waiting event, which paints and flushes whatever has changed.
inline void runEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

/// Milliseconds from a change to the end of the frame that shows it.
template <class Change>
double timeFrame(Change change)
{
    QElapsedTimer timer;
    timer.start();
    change();
    runEvents();
    return millisecondsOf(timer);
}

/// The milliseconds of each frame of a steady scroll. No event runs between the frames, so they hold all
/// the main thread's work.
template <class MoveTo>
QJsonArray timeScrolling(MoveTo moveTo)
{
    QJsonArray frames;
    for (int frame = 1; frame <= ScrollFrames; ++frame) {
        const double milliseconds = timeFrame([&] { moveTo(frame * PointsPerFrame); });
        frames << milliseconds;
        QThread::usleep(std::max<qint64>(FramePeriodMicroseconds - qint64(milliseconds * 1000), 0));
    }
    return frames;
}

/// The resident set in MiB, with the shared libraries' pages counted in full.
inline double residentMemory(qint64 process = QCoreApplication::applicationPid())
{
    QFile file(QString("/proc/%1/smaps_rollup").arg(process));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The measured process has gone");
    return QString(file.readAll()).section("Rss:", 1).section("kB", 0, 0).toDouble() / 1024;
}

/// Hands a scene's result to the runner.
inline void report(const QJsonObject& result)
{
    puts(QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    fflush(stdout);
}

} // namespace measuring
