#pragma once

#include <QString>

/// Suggests switching notifications on when they are off, in the system or for the hospital. At most once
/// in a run.
void promptForNotifications(const QString& title, const QString& content);
