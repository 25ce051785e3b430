#pragma once

#include <QString>

/// What the number keyboard lets into an amount: digits and one point, with at most one character after
/// the point in the text as it stands. Once two decimals are there nothing more goes in, wherever the
/// caret is.
namespace AmountEntry {

bool mayInsert(const QString& current, const QString& inserted);

/// Whether `proposed` arises from `current` by an insertion that mayInsert() allows, or by a deletion.
bool accepts(const QString& current, const QString& proposed);

} // namespace AmountEntry
