#include "guide/filter/FilterRows.h"

#include <algorithm>

std::optional<int> rowWith(const QList<FilterRow>& rows, QString FilterRow::*field, const QString& text)
{
    const auto found = std::ranges::find(rows, text, field);
    if (text.isEmpty() || found == rows.end())
        return std::nullopt;
    return int(found - rows.begin());
}
