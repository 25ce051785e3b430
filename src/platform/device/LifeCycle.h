#pragma once

#include "platform/core/NotificationCenter.h"

class QWidget;

/// The application is in the background while its window is minimised.
namespace Device {

bool isActive();

inline constexpr Notification<> EnteredBackground{"deviceEnteredBackground"};
/// Not posted at launch.
inline constexpr Notification<> EnteredForeground{"deviceEnteredForeground"};

/// The wall clock was set: on a simulated device by its event, and on any when it is found to have gone
/// back while reminders are scheduled.
inline constexpr Notification<> ClockChanged{"deviceClockChanged"};
/// Only a simulated device tells.
inline constexpr Notification<> ScreenshotTaken{"deviceScreenshotTaken"};

/// Lets the life cycle follow this window.
void followWindow(QWidget& window);

void enterBackground();
/// Also restores and raises the window.
void enterForeground();

} // namespace Device
