#pragma once

#include "platform/pages/Window.h"

/// The strip with the time at the top of the screen. It has no background: pages reach under it.
class StatusBar : public View {
public:
    explicit StatusBar(const Frame& frame);

    StatusBarStyle barStyle() const { return current; }
    void setBarStyle(StatusBarStyle style);

protected:
    void draw(QPainter& painter) override;

private:
    void redrawAtNextMinute();

    StatusBarStyle current = StatusBarStyle::Dark;
    Timer minute;
};
