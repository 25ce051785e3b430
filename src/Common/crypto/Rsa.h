#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The PKCS#1 v1.5 signature over the data's SHA-1 digest, as the payment service asks for it. The key is
/// PKCS#8 in Base64; nothing when it is unusable.
std::optional<QByteArray> rsaSha1Signature(const QByteArray& data, const QString& privateKey);
