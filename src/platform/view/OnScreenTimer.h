#pragma once

#include "platform/core/Clock.h"

class QWidget;

/// A Timer for a view that moves by itself. It sleeps while the view is hidden or the application is in
/// the background, and begins its delay afresh when it wakes.
class OnScreenTimer : private QObject {
public:
    explicit OnScreenTimer(QWidget& view);

    void start(Duration delay, Action action);
    void repeat(Duration interval, Action action);
    void stop();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void schedule();

    const QWidget& view;
    Timer timer;
    Duration length{};
    Action pending;
    bool repeats = false;
};
