#include "wallet/WalletLook.h"

#include <QRegularExpression>

std::optional<qint64> WalletLook::centsOfText(const QString& text)
{
    static const QRegularExpression amount(R"(^\s*(\d*)(?:\.(\d*))?\s*$)");
    const QRegularExpressionMatch match = amount.match(text);
    if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(2).isEmpty()))
        return std::nullopt;
    const QString whole = match.captured(1);
    const QString fraction = match.captured(2);
    // Beyond a hundred million yuan is no amount that a wallet holds.
    if (whole.size() > 9)
        return std::nullopt;
    qint64 cents = whole.toLongLong() * 100 + (fraction + "00").left(2).toLongLong();
    if (fraction.size() > 2 && fraction.at(2) >= '5')
        ++cents;
    return cents;
}
