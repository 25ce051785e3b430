#include "platform/pages/StatusBar.h"

#include "platform/view/Fonts.h"

#include <QPainter>

StatusBar::StatusBar(const Frame& frame) : View(frame)
{
    setInteractive(false);
    redrawAtNextMinute();
}

void StatusBar::setBarStyle(StatusBarStyle style)
{
    current = style;
    update();
}

void StatusBar::draw(QPainter& painter)
{
    painter.setPen(current == StatusBarStyle::Dark ? Qt::black : Qt::white);
    painter.setFont(boldFont(12));
    painter.drawText(bounds(), Qt::AlignCenter, Clock::now().toString("HH:mm"));
}

void StatusBar::redrawAtNextMinute()
{
    update();
    const Duration intoMinute(Clock::now().time().msecsSinceStartOfDay() % 60'000);
    minute.start(1min - intoMinute, {this, &StatusBar::redrawAtNextMinute});
}
