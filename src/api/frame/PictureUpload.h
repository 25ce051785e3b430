#pragma once

#include "Common/http/Parameters.h"
#include "api/frame/Callbacks.h"

#include <QImage>

#include <optional>

// Picture uploads bypass the engine: no common headers, no error log, and a 401 does not end the login.

namespace api {

/// Nothing for a null picture.
std::optional<QByteArray> encodedPicture(const QImage& picture, const char* format, int quality = -1);

/// Posts the user's picture to a path on the main base and hands on the granted reply's `result`.
/// `noReplyText` is the error when the server says nothing.
void uploadPicture(const QString& path, const std::optional<QByteArray>& jpeg, const QString& noReplyText,
                   OnReply success, OnError failure);

} // namespace api

namespace HTTPRequest {

/// Posts fields and a picture, as PNG, to any address. `done` receives the reply's text, or nothing on
/// failure.
void postRequestWithURL(const QString& address, const Parameters& fields, const QImage& picture,
                        const QString& fileName, Callback<const std::optional<QString>&> done);

} // namespace HTTPRequest
