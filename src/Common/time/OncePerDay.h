#pragma once

#include <QString>

/// For prompts that show at most once in a local calendar day. Each has its own key in the user defaults.
namespace OncePerDay {

/// Today as "yyyyMMdd".
QString getNowTimeStr();
/// Whether the prompt has been shown today.
bool todayGetDataShowPrompt(const QString& key);
/// Records that it has.
void setTodayIsShowPrompt(const QString& key);

} // namespace OncePerDay
