#pragma once

#include <QDateTime>

/// "M" or "F", from a resident identity number.
QString genderFromIDNumber(const QString& number);
/// Invalid unless the number has 15 or 18 characters and holds a real date.
QDateTime birthdayFromIDNumber(const QString& number);
