#include "Common/crypto/Scrambler.h"

#include "Common/crypto/Digests.h"
#include "platform/core/Runtime.h"

#include <QRandomGenerator>

namespace {

/// XORs the bytes with the repeated key, which both hides and reveals them.
std::optional<QByteArray> keyed(QByteArray bytes)
{
    const QString word = configuration().value("keys/scrambler");
    if (word.isEmpty())
        return std::nullopt;
    const QByteArray key = md5HexDigest(word).toLatin1();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] ^= key[i % key.size()];
    return bytes;
}

/// Each byte follows the salt character that hides it, so the receiver needs no salt of its own.
std::optional<QByteArray> scrambled(const QString& text)
{
    const QByteArray salt =
        md5HexDigest(QString::number(QRandomGenerator::global()->bounded(1000))).toLatin1();
    const QByteArray plain = text.toUtf8();
    QByteArray pairs;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const char grain = salt[i % salt.size()];
        pairs.append(grain).append(char(plain[i] ^ grain));
    }
    return keyed(pairs);
}

} // namespace

std::optional<QString> CustomMethod::md5Encrypt(const QString& text)
{
    const auto bytes = scrambled(text);
    if (!bytes)
        return std::nullopt;
    return QString::fromLatin1(*bytes);
}

std::optional<QString> CustomMethod::md5EncryptAndUrlEncode(const QString& text)
{
    const auto bytes = scrambled(text);
    if (!bytes)
        return std::nullopt;
    return QString::fromLatin1(bytes->toPercentEncoding());
}

std::optional<QString> CustomMethod::md5Decrypt(const QString& scrambled)
{
    const auto pairs = keyed(scrambled.toLatin1());
    if (!pairs)
        return std::nullopt;
    QByteArray plain;
    for (qsizetype i = 0; i + 1 < pairs->size(); i += 2)
        plain.append(char(pairs->at(i) ^ pairs->at(i + 1)));
    return QString::fromUtf8(plain);
}
