#include "wallet/WalletLook.h"

#include "Common/json/Readers.h"

std::optional<qint64> WalletLook::centsOfText(const QString& text)
{
    return priceCentsOf(text);
}
