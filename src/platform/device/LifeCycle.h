#pragma once

#include "platform/core/NotificationCenter.h"

class QWidget;

/// The application is in the background while its window is minimised.
namespace Device {

bool isActive();

inline constexpr Notification<> EnteredBackground{"deviceEnteredBackground"};
/// Not posted at launch.
inline constexpr Notification<> EnteredForeground{"deviceEnteredForeground"};

/// Lets the life cycle follow this window.
void followWindow(QWidget& window);

void enterBackground();
/// Also restores and raises the window.
void enterForeground();

} // namespace Device
