#pragma once

#include <QString>

#include <optional>

/// The reversible scrambler that the hospital's network equipment expects; despite the names it is no digest.
/// Its key word is the setting "keys/scrambler", and without that there is no result.
namespace CustomMethod {

/// Two characters for each UTF-8 byte of the text, each with a code below 256. The salt is new every time.
std::optional<QString> md5Encrypt(const QString& text);
/// The same bytes, percent-escaped and ready to stand in an address.
std::optional<QString> md5EncryptAndUrlEncode(const QString& text);
std::optional<QString> md5Decrypt(const QString& scrambled);

} // namespace CustomMethod
