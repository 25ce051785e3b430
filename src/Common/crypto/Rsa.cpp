#include "Common/crypto/Rsa.h"

#include <openssl/evp.h>

#include <memory>

std::optional<QByteArray> rsaSha1Signature(const QByteArray& data, const QString& privateKey)
{
    const QByteArray encoded = QByteArray::fromBase64(privateKey.toLatin1());
    const auto* keyBytes = reinterpret_cast<const uchar*>(encoded.constData());
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &keyBytes, encoded.size()), EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1)
        return std::nullopt;

    size_t length = EVP_PKEY_get_size(key.get());
    QByteArray signature(length, 0);
    if (EVP_DigestSign(context.get(), reinterpret_cast<uchar*>(signature.data()), &length,
                       reinterpret_cast<const uchar*>(data.constData()), data.size())
        != 1)
        return std::nullopt;
    return signature.left(length);
}
