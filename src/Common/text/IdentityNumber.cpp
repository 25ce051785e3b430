#include "Common/text/IdentityNumber.h"

#include "Common/time/DateFormat.h"

QString genderFromIDNumber(const QString& number)
{
    const bool odd = number.size() >= 2 && number[number.size() - 2].unicode() % 2 == 1;
    return odd ? "M" : "F";
}

QDateTime birthdayFromIDNumber(const QString& number)
{
    if (number.size() == 15)
        return dateFromString("19" + number.mid(6, 6), "yyyyMMdd");
    if (number.size() == 18)
        return dateFromString(number.mid(6, 8), "yyyyMMdd");
    return {};
}

QString maskedIDNumber(const QString& number)
{
    constexpr qsizetype Kept = 4;
    if (number.size() <= 2 * Kept)
        return number;
    return number.first(Kept) + QString(number.size() - 2 * Kept, u'*') + number.last(Kept);
}
