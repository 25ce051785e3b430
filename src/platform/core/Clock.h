#pragma once

#include "platform/core/Callback.h"

#include <QDateTime>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

/// The source of the time and of every delay. Tests freeze it and advance it by hand.
namespace Clock {

/// The local wall-clock time. May be read from any thread.
QDateTime now();
QDate today();
/// Time that only runs forward, whatever is done to the wall clock.
Duration uptime();

/// Runs the action once, never from inside this call. For a delay that can be cancelled, use a Timer.
void after(Duration delay, Action action);

/// Sets the wall clock as this process sees it; running delays keep their length.
void setNow(const QDateTime& time);

/// Stops time at the given moment and drops all pending delays; from now on only advance() moves it.
void freeze(const QDateTime& time);
/// Moves time forward, running what falls due in order.
void advance(Duration duration);
/// How long until the next delay ends.
std::optional<Duration> nextDue();

} // namespace Clock

/// A delay or a repeating beat that ends with this object. Starting it again replaces what ran before.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start(Duration delay, Action action);
    void repeat(Duration interval, Action action);
    void stop();
    bool isActive() const;

private:
    quint64 ticket = 0;
};
