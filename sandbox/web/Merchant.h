#pragma once

#include "sandbox/server/Request.h"

#include <QByteArray>

// The merchant account that the sandbox's settings give the application for paying by Alipay.
namespace sandbox::merchant {

inline constexpr auto Partner = "2088000000000000";
inline constexpr auto Seller = "merchant@quorin.example";
/// PKCS #8, in Base64. Made for the sandbox; no merchant account knows it.
inline constexpr auto PrivateKey =
    "MIICdQIBADANBgkqhkiG9w0BAQEFAASCAl8wggJbAgEAAoGBAL2R1ilSH7nXqvHQUSxcuonL7KTp9gZ3O5iOQVKuYu3oA7K+"
    "gjHJyBHzQe4E5+QXnIn4umdv+gEABISW4k+0n7A4+CgcAXZn8Eo2jNuHjsUUw5NDqCJboKih/+i+CuF6oZRO/2ZcwqEeCa7I"
    "cXHEeTaNcbgDRlbNj2/XzlDgVpNVAgMBAAECgYBcVtRd7k3b5Yy0G0fe9xA6HOYZcolPnvadmfWBw8YWoqRihd+/Rs24yKg9"
    "u5AFD+dFYa3Swr2hjROmTiTQtGfvxDE63eBbgUXgCRz7EkFe08K87/p7MdubSaq89l7MevSf9srNCqiNctv31v6DHk21x9b3"
    "jRWIBILE3j3smUORZQJBAPNqObeo/KnLfmN9cMLuNZ4Y0xvm+Nfz7ZpGowJSaPvp5HXhE2dsFm37wDcC/E/Ixf7gNs3D9drd"
    "Wf6GERL/wKcCQQDHXu39evSZ8QuR5z82oD86u/hv3mQf6pDzYvazxn9kwA06v0v2O0BQPpp6YZZBl3V58dyISKetifhD9u9R"
    "pe+jAkB1TPVvejH4KSZJD4Qti9muzEu/oHi+qMARnoSjc88/xqDf5Y0SQ9YzPiSM3hV05U3021vNoOdzh0P9EeJcg371AkAW"
    "Qx1kDpS9k9Ls6dt/KAmnb1Hge/7GKZUh+Ez/6gxTnbZcdvvudNNLopHxVHBIxrbRdRZhCWvfzuYwAKTcgyDtAkARa0B0Nc7T"
    "1QFWJ4SMxTA4O2DZt6hAcOAAWJWSukK9nPic2sMFpQM5XZO0fW/PusYLDlISLwZtGOAyHypC3GlS";

/// Whether `signature` is the merchant's RSA signature (SHA-1) of `text`, checked with its public key.
bool signs(const QByteArray& signature, const QByteArray& text);
/// Why a payment service's notice of a paid order is not to be believed, or empty when it is: the order that
/// it tells of must be the one that the merchant signed.
QString doubt(Request& r);

} // namespace sandbox::merchant
