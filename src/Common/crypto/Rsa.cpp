#include "Common/crypto/Rsa.h"

#include "Common/crypto/OpenSsl.h"

std::optional<QByteArray> rsaSha1Signature(const QByteArray& data, const QString& privateKey)
{
    const OpenSsl* openSsl = OpenSsl::get();
    return openSsl ? openSsl->rsaSha1Signature(data, privateKey) : std::nullopt;
}
