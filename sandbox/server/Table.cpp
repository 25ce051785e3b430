#include "sandbox/server/Table.h"

#include "sandbox/server/Message.h"

namespace sandbox {
namespace {

bool matches(const QJsonValue& row, const QString& key, const QJsonValue& value)
{
    return text(row[key]) == text(value);
}

template <class Test>
QJsonArray filtered(const QJsonArray& rows, Test keeps)
{
    QJsonArray kept;
    for (const QJsonValue& row : rows)
        if (keeps(row))
            kept.append(row);
    return kept;
}

} // namespace

QJsonArray where(const QJsonArray& rows, const QString& key, const QJsonValue& value)
{
    return filtered(rows, [&](const QJsonValue& row) { return matches(row, key, value); });
}

QJsonObject find(const QJsonArray& rows, const QString& key, const QJsonValue& value)
{
    return where(rows, key, value).at(0).toObject();
}

QJsonArray search(const QJsonArray& rows, const QStringList& keys, const QString& words)
{
    return filtered(rows, [&](const QJsonValue& row) {
        return std::ranges::any_of(
            keys, [&](const QString& key) { return text(row[key]).contains(words, Qt::CaseInsensitive); });
    });
}

QJsonArray slice(const QJsonArray& rows, int offset, int count)
{
    QJsonArray part;
    for (qsizetype index = std::max(offset, 0); index < rows.size() && part.size() < count; ++index)
        part.append(rows[index]);
    return part;
}

QJsonArray page(const QJsonArray& rows, int number, int size)
{
    return slice(rows, (std::max(number, 1) - 1) * size, size);
}

QJsonObject merged(QJsonObject row, const QJsonObject& changes)
{
    for (auto change = changes.begin(); change != changes.end(); ++change)
        row[change.key()] = change.value();
    return row;
}

QJsonArray Table::where(const QString& key, const QJsonValue& value) const
{
    return sandbox::where(rows, key, value);
}

QJsonObject Table::find(const QString& key, const QJsonValue& value) const
{
    return sandbox::find(rows, key, value);
}

QJsonObject Table::append(const QJsonObject& row)
{
    rows.append(row);
    return row;
}

QJsonObject Table::prepend(const QJsonObject& row)
{
    rows.prepend(row);
    return row;
}

bool Table::update(const QString& key, const QJsonValue& value, const QJsonObject& changes)
{
    bool found = false;
    for (QJsonValueRef row : rows) {
        if (matches(row, key, value)) {
            row = merged(row.toObject(), changes);
            found = true;
        }
    }
    return found;
}

void Table::put(const QString& key, const QJsonObject& row)
{
    if (!update(key, row[key], row))
        append(row);
}

bool Table::remove(const QString& key, const QJsonValue& value)
{
    const qsizetype before = rows.size();
    rows = filtered(rows, [&](const QJsonValue& row) { return !matches(row, key, value); });
    return rows.size() < before;
}

} // namespace sandbox
