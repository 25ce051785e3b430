#pragma once

#include "api/frame/Callbacks.h"

// The user's token and profile, and the invitation to rate the application.

namespace UQHomeRequest {

void updateUserSex(int sex, Action success, OnError failure);

} // namespace UQHomeRequest

namespace UQHTTPRequest {

/// With nobody logged in, sends nothing and calls neither callback.
void refreshUserTokenSuccess(Action success, OnError failure);
void modifyTheNickname(const QString& nickname, Action success, OnError failure);
/// Whether to invite the user to rate the application.
void comment_popup(OnFlag success, OnError failure);

} // namespace UQHTTPRequest
