#pragma once

#include <QDateTime>

/// "M" or "F", from a resident identity number.
QString genderFromIDNumber(const QString& number);
/// Invalid unless the number has 15 or 18 characters and holds a real date.
QDateTime birthdayFromIDNumber(const QString& number);
/// The number as a screen shows it to whoever stands beside the patient: its first and last four characters,
/// with a star for each between. One of eight characters or fewer is shown as it is.
QString maskedIDNumber(const QString& number);
