#pragma once

#include <QStringList>

/// The keywords of earlier hospital searches, newest first. They are kept on the phone.
namespace UQGHSearchHisModel {

inline constexpr int maxLen = 20;

QStringList getRecordArray();
/// Moves a known keyword to the front; the oldest gives way to a new one.
void add(const QString& key);
/// False when there is no such row.
bool deleteByrow(int row);
void deleteAllData();

} // namespace UQGHSearchHisModel
