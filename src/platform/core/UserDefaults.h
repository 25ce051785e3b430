#pragma once

#include <QJsonObject>

/// Small values kept between runs. Every change is on disk when the call returns. Not for secrets.
namespace UserDefaults {

/// Undefined when nothing is stored.
QJsonValue value(const QString& key);
QString text(const QString& key);
bool flag(const QString& key);
bool contains(const QString& key);

/// A null or undefined value removes the entry. Answers whether the change is on disk: on a full disk it
/// lasts this run only.
bool set(const QString& key, const QJsonValue& value);
/// Stores several values in one step.
bool setAll(const QJsonObject& values);
void remove(const QString& key);

} // namespace UserDefaults
