#include "Common/crypto/Aes.h"

#include "Common/crypto/OpenSsl.h"

std::optional<QByteArray> AES128EncryptWithKey(const QByteArray& data, const QString& key)
{
    const OpenSsl* openSsl = OpenSsl::get();
    return openSsl ? openSsl->aesEcb(128, true, data, key) : std::nullopt;
}

std::optional<QByteArray> AES256DecryptWithKey(const QByteArray& data, const QString& key)
{
    const OpenSsl* openSsl = OpenSsl::get();
    return openSsl ? openSsl->aesEcb(256, false, data, key) : std::nullopt;
}
