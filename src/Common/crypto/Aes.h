#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// ECB with PKCS#7 padding, as advertising partners ask for it; not for secrets of our own.
// The key is the text's UTF-8 form, cut or filled with zero bytes to the cipher's key length.

std::optional<QByteArray> AES128EncryptWithKey(const QByteArray& data, const QString& key);
std::optional<QByteArray> AES256DecryptWithKey(const QByteArray& data, const QString& key);
