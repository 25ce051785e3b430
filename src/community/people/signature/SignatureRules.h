#pragma once

#include <QString>

/// What a signature may be: one line, without a leading space, at most this long (in UTF-16 units).
namespace SignatureRules {

inline constexpr qsizetype MostLength = 20;

/// Whether an edit that turns `before` into `after` is taken. Deleting always is; otherwise a line break
/// never is, nor a space that would begin the text, and nothing more once the text is full. A paste is
/// judged by the length before it, so it may bring the text beyond the limit.
bool accepts(const QString& before, const QString& after);
/// The counter: how much may still be typed, of the whole.
QString counter(qsizetype length);

} // namespace SignatureRules
