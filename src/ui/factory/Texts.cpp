#include "ui/factory/Texts.h"

#include "Common/json/Readers.h"

#include <QLocale>

QColor ComponentsFactory::createColorByHex(const QString& text)
{
    if (text.size() < 7)
        return {};
    const auto channel = [&](qsizetype at) {
        bool whole = false;
        const uint value = text.mid(at, 2).toUInt(&whole, 16);
        return int(whole ? value : text.mid(at, 1).toUInt(nullptr, 16));
    };
    return {channel(1), channel(3), channel(5)};
}

QString ComponentsFactory::filterSpace(QString text)
{
    return text.remove(u' ');
}

QString ComponentsFactory::mdnFormat(const QString& number, const QString& separator)
{
    if (number.size() < 11 || separator.isEmpty())
        return number;
    return number.left(3) + separator + number.mid(3, 4) + separator + number.mid(7, 4);
}

QString ComponentsFactory::moneyFormat(const QString& amount)
{
    if (amount.isEmpty())
        return amount;
    return QLocale(QLocale::English).toString(std::abs(double(centsOf(amount))) / 100, 'f', 2);
}
