#pragma once

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

#include <concepts>
#include <ostream>

/// Lets GoogleTest print Qt's values in its failure messages.
template <class T>
requires std::same_as<T, QByteArray> || std::same_as<T, QJsonValue> || std::same_as<T, QJsonObject> || std::
    same_as<T, QJsonArray> || std::same_as<T, QDateTime> || std::same_as<T, QDate> || std::same_as<
        T, QRect> || std::same_as<T, QRectF> || std::same_as<T, QPointF> || std::same_as<T, QColor>
        std::ostream& operator<<(std::ostream& stream, const T& value)
{
    return stream << QDebug::toString(value).toStdString();
}

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

template <std::same_as<QString> T>
std::ostream& operator<<(std::ostream& stream, const T& text)
{
    return stream << text.toStdString();
}
