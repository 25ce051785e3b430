#include "Common/crypto/Aes.h"

#include <openssl/evp.h>

#include <memory>

namespace {

enum Direction { Decrypt = 0, Encrypt = 1 };

std::optional<QByteArray> crypt(const EVP_CIPHER* cipher, Direction direction, const QByteArray& data,
                                const QString& keyText)
{
    const auto bytesOf = [](const QByteArray& array) {
        return reinterpret_cast<const uchar*>(array.constData());
    };
    const QByteArray key = keyText.toUtf8().leftJustified(EVP_CIPHER_key_length(cipher), '\0', true);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);

    QByteArray result(data.size() + EVP_CIPHER_block_size(cipher), '\0');
    auto* output = reinterpret_cast<uchar*>(result.data());
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key), nullptr, direction)
        || !EVP_CipherUpdate(context.get(), output, &body, bytesOf(data), int(data.size()))
        || !EVP_CipherFinal_ex(context.get(), output + body, &tail))
        return std::nullopt;
    return result.left(body + tail);
}

} // namespace

std::optional<QByteArray> AES128EncryptWithKey(const QByteArray& data, const QString& key)
{
    return crypt(EVP_aes_128_ecb(), Encrypt, data, key);
}

std::optional<QByteArray> AES256DecryptWithKey(const QByteArray& data, const QString& key)
{
    return crypt(EVP_aes_256_ecb(), Decrypt, data, key);
}
