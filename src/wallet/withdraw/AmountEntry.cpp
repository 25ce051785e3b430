#include "wallet/withdraw/AmountEntry.h"

#include "wallet/WalletLook.h"

#include <QRegularExpression>

#include <limits>

QString AmountEntry::normalized(const QString& text)
{
    QString written = text;
    for (QChar& c : written) {
        if (c.category() == QChar::Number_DecimalDigit)
            c = QChar('0' + c.digitValue());
        else if (c == QChar(0xff0e) || c == QChar(0x066b) || c == QChar(0x3002))
            c = '.';
    }
    return written;
}

bool AmountEntry::accepts(const QString& proposed)
{
    static const QRegularExpression amount(R"(^[0-9]*(\.[0-9]{0,2})?$)");
    return amount.match(normalized(proposed)).hasMatch();
}

qint64 AmountEntry::centsOf(const QString& accepted)
{
    const QString text = normalized(accepted);
    if (const auto cents = WalletLook::centsOfText(text))
        return *cents;
    static const QRegularExpression nonZeroDigit("[1-9]");
    return accepts(text) && text.contains(nonZeroDigit) ? std::numeric_limits<qint64>::max() : 0;
}
