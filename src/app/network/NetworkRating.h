#pragma once

#include <QString>

/// The user's verdict on the hospital's Wi-Fi, which reaches the operator as feedback.
namespace NetworkRating {

enum class Verdict { Excellent, PoorCoverage, Slow, Unbearable };

QString textOf(Verdict verdict);
/// Tells the user how it went.
void submitInternetSuggest(const QString& text);

} // namespace NetworkRating
