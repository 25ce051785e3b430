#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>

/// One record for each element of a list, in its order; none when the value is not a list.
template <class Record>
QList<Record> recordsFrom(const QJsonValue& list)
{
    QList<Record> records;
    for (const QJsonValue element : list.toArray())
        records.append(Record::from(element));
    return records;
}

/// One record for each object of a list, in its order; other elements are passed over.
template <class Record>
QList<Record> objectRecordsFrom(const QJsonValue& list)
{
    QList<Record> records;
    for (const QJsonValue element : list.toArray())
        if (element.isObject())
            records.append(Record::from(element));
    return records;
}
