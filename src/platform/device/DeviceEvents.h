#pragma once

#include <QJsonObject>

#include <optional>

namespace Device {

/// Lets something happen to a simulated device (see docs/device-events.md). Answers what was wrong with
/// the event, or nothing.
std::optional<QString> handleEvent(const QJsonObject& event);

} // namespace Device
