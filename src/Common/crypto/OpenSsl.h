#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// What we take from OpenSSL. Its library is large and few users ever need it, so it comes from the module
/// "crypto", which is loaded when one of these is first called.
struct OpenSsl {
    /// ECB with PKCS#7 padding; the key is the text's UTF-8 form, cut or filled with zero bytes to the key
    /// length.
    std::optional<QByteArray> (*aesEcb)(int keyBits, bool encrypt, const QByteArray& data,
                                        const QString& key);
    std::optional<QByteArray> (*rsaSha1Signature)(const QByteArray& data, const QString& privateKey);

    /// Null, with a critical message, when the module is missing.
    static const OpenSsl* get();
};

/// The module's one function, under this name, answers with its functions.
using GetOpenSsl = const OpenSsl* (*)();
constexpr auto GetOpenSslName = "quorinOpenSsl";
