#include "Common/crypto/OpenSsl.h"

#include <openssl/evp.h>

#include <memory>

namespace {

const uchar* bytesOf(const QByteArray& array)
{
    return reinterpret_cast<const uchar*>(array.constData());
}

std::optional<QByteArray> aesEcb(int keyBits, bool encrypt, const QByteArray& data, const QString& keyText)
{
    const EVP_CIPHER* cipher = keyBits == 128 ? EVP_aes_128_ecb() : EVP_aes_256_ecb();
    const QByteArray key = keyText.toUtf8().leftJustified(EVP_CIPHER_key_length(cipher), '\0', true);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);

    QByteArray result(data.size() + EVP_CIPHER_block_size(cipher), '\0');
    auto* output = reinterpret_cast<uchar*>(result.data());
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key), nullptr, encrypt ? 1 : 0)
        || !EVP_CipherUpdate(context.get(), output, &body, bytesOf(data), int(data.size()))
        || !EVP_CipherFinal_ex(context.get(), output + body, &tail))
        return std::nullopt;
    return result.left(body + tail);
}

std::optional<QByteArray> rsaSha1Signature(const QByteArray& data, const QString& privateKey)
{
    const QByteArray encoded = QByteArray::fromBase64(privateKey.toLatin1());
    const uchar* keyBytes = bytesOf(encoded);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &keyBytes, encoded.size()), EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1)
        return std::nullopt;

    size_t length = EVP_PKEY_get_size(key.get());
    QByteArray signature(length, 0);
    if (EVP_DigestSign(context.get(), reinterpret_cast<uchar*>(signature.data()), &length, bytesOf(data),
                       data.size())
        != 1)
        return std::nullopt;
    return signature.left(length);
}

const OpenSsl Functions{.aesEcb = aesEcb, .rsaSha1Signature = rsaSha1Signature};

} // namespace

extern "C" Q_DECL_EXPORT const OpenSsl* quorinOpenSsl()
{
    return &Functions;
}
