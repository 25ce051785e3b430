#include "wallet/withdraw/AmountEntry.h"

#include <algorithm>

bool AmountEntry::mayInsert(const QString& current, const QString& inserted)
{
    if (!std::ranges::all_of(inserted, [](QChar c) { return c.isDigit() || c == '.'; }))
        return false;
    const qsizetype point = current.indexOf('.');
    if (point < 0)
        return inserted.count('.') <= 1;
    if (inserted.contains('.'))
        return false;
    return current.size() - point - 1 <= 1;
}

bool AmountEntry::accepts(const QString& current, const QString& proposed)
{
    if (proposed.size() <= current.size())
        return true;
    qsizetype start = 0;
    while (start < current.size() && current.at(start) == proposed.at(start))
        ++start;
    const qsizetype added = proposed.size() - current.size();
    // What stands after the insertion is what stood after the caret.
    if (proposed.mid(start + added) != current.mid(start))
        return false;
    return mayInsert(current, proposed.mid(start, added));
}
