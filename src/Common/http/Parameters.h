#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <concepts>

/// One pair of a query or a form. The value is plain text; it is encoded when it is sent.
struct Parameter {
    Parameter(QString key, QString value) : key(std::move(key)), value(std::move(value)) {}
    /// In decimal; a flag is "1" or "0".
    template <std::integral Number>
    Parameter(QString key, Number value) : Parameter(std::move(key), QString::number(qint64(value)))
    {
    }
    template <std::floating_point Number>
    Parameter(QString key, Number value) : Parameter(std::move(key), decimal(value))
    {
    }

    bool operator==(const Parameter&) const = default;

    QString key;
    QString value;

private:
    static QString decimal(double number);
};

/// Pairs in the order they are sent: `{{"user_id", id}, {"pageNo", 1}}`. Join lists with `+`.
using Parameters = QList<Parameter>;

/// The members of an object as pairs, each value as its text.
Parameters parametersOf(const QJsonObject& object);
/// "a=1&b=2", each key and value encoded once.
QString encodedQuery(const Parameters& parameters);
