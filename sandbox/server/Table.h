#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace sandbox {

// Lists of JSON objects. Values are compared as text, so 7 equals "7".

QJsonArray where(const QJsonArray& rows, const QString& key, const QJsonValue& value);
/// The first match, or an empty object.
QJsonObject find(const QJsonArray& rows, const QString& key, const QJsonValue& value);
/// The rows in which one of the keys contains the words.
QJsonArray search(const QJsonArray& rows, const QStringList& keys, const QString& words);
QJsonArray slice(const QJsonArray& rows, int offset, int count);
/// Pages count from 1.
QJsonArray page(const QJsonArray& rows, int number, int size = 10);
QJsonObject merged(QJsonObject row, const QJsonObject& changes);

/// A list of rows in the sandbox's state; what is changed through it is kept.
class Table {
public:
    explicit Table(QJsonArray& rows) : rows(rows) {}

    QJsonArray all() const { return rows; }
    QJsonArray where(const QString& key, const QJsonValue& value) const;
    QJsonObject find(const QString& key, const QJsonValue& value) const;
    bool contains(const QString& key, const QJsonValue& value) const { return !find(key, value).isEmpty(); }

    QJsonObject append(const QJsonObject& row);
    QJsonObject prepend(const QJsonObject& row);
    /// Merges the changes into every match; false when there is none.
    bool update(const QString& key, const QJsonValue& value, const QJsonObject& changes);
    /// Updates the row that has this row's value under the key, or appends it.
    void put(const QString& key, const QJsonObject& row);
    /// False when nothing matched.
    bool remove(const QString& key, const QJsonValue& value);
    void replaceAll(const QJsonArray& newRows) { rows = newRows; }

private:
    QJsonArray& rows;
};

} // namespace sandbox
