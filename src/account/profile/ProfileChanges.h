#pragma once

#include "Common/http/RequestError.h"

#include <QImage>

/// Changes to the user's profile. The session takes them over when the server has, whether or not the page
/// that began them is still open.
namespace ProfileChanges {

/// Tells the user the outcome; `ended` runs after any of them.
void uploadAvatar(const QImage& picture, const Action& ended);
/// `failed` gets the server's reason or the transport's.
void saveNickname(const QString& nickname, const Action& saved = {},
                  const Callback<const QString&>& failed = {});

} // namespace ProfileChanges
