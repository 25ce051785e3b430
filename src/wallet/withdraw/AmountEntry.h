#pragma once

#include <QString>

/// What the amount field of a withdrawal takes: digits and at most one point, with at most two decimals
/// after it. Every change is judged by the text it leaves, wherever the caret was.
namespace AmountEntry {

/// The text with every decimal digit, of whatever script, written as 0 to 9, and a full-width or Arabic
/// decimal point, or the ideographic full stop that a Chinese keyboard types for one, as ".".
QString normalized(const QString& text);

/// Whether the field may hold this text once normalized.
bool accepts(const QString& proposed);

/// The cents of an accepted text, 0 for none. An amount too large for any wallet reads as the largest
/// amount, so that it is refused as more than the balance rather than as no amount.
qint64 centsOf(const QString& accepted);

} // namespace AmountEntry
