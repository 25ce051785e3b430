#pragma once

#include <QString>

#include <optional>

inline constexpr int PhoneNumberLength = 11;

/// What to tell the user about these digits; nothing when they are a mobile number.
std::optional<QString> phoneNumberProblem(const QString& digits);
/// Whether the number begins as those of the mainland's carriers do.
bool hasCarrierPrefix(const QString& digits);
