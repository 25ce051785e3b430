#pragma once

#include <QString>

#include <optional>

inline constexpr int LongestPassword = 20;

/// What to tell the user about a new password; nothing when it will do.
std::optional<QString> newPasswordProblem(const QString& password);
/// The same for one that was typed twice.
std::optional<QString> newPasswordProblem(const QString& password, const QString& confirmation);
