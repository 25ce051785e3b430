#pragma once

#include <QJsonObject>
#include <QString>

/// Small stores that survive a kill at any moment.
namespace JsonFile {

/// Empty when the file is missing or damaged; a damaged one is set aside.
QJsonObject read(const QString& path);
/// Replaces the file in one step, readable by its owner only, or leaves it as it was when the new contents
/// cannot be written whole (as on a full disk). The first of a spell of failures is logged.
bool write(const QString& path, const QJsonObject& contents);

} // namespace JsonFile

/// Renames a damaged file to "<path>.damaged", so that a fresh one can take its place.
void setAsideDamagedFile(const QString& path);
