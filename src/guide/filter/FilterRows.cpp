#include "guide/filter/FilterRows.h"

#include "Common/json/Readers.h"

QList<FilterRow> filterRowsFrom(const QJsonValue& list, const QString& idKey, const QString& nameKey)
{
    QList<FilterRow> rows;
    for (const QJsonValue item : list.toArray())
        rows.append({UQstringForKey(item, idKey), UQstringForKey(item, nameKey)});
    return rows;
}

std::optional<int> rowWith(const QList<FilterRow>& rows, QString FilterRow::*field, const QString& text)
{
    const auto found = std::ranges::find(rows, text, field);
    if (text.isEmpty() || found == rows.end())
        return std::nullopt;
    return int(found - rows.begin());
}
