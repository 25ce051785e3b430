#pragma once

#include "api/frame/Callbacks.h"

#include <QImage>
#include <QJsonObject>

/// What an SMS code is asked for.
namespace CodeType {
inline const QString Registration = QStringLiteral("0");
inline const QString ForgottenPassword = QStringLiteral("1");
inline const QString Login = QStringLiteral("2");
} // namespace CodeType

/// Logging in and out, registration and SMS codes. A success value is the granted reply's `result`: for a
/// login, a registration and a reset, the user with the session's token.
///
/// A password is sent as given: callers pass its digest. `extras` are further parameters from the web page
/// that asked for the login; they never replace the call's own.
namespace HTTPRequest {

void loginWithUser_id(const QString& phone, const QString& password, const QJsonObject& extras,
                      OnReply success, OnError failure);
void loginWithUser_id(const QString& phone, const QString& password, OnReply success, OnError failure);
/// The login of an in-patient.
void hosUserLoginWithUser_id(const QString& phone, const QString& password, const QJsonObject& extras,
                             OnReply success, OnError failure);
/// Reports a finished login.
void loginSuccessUploadWithUser_id(const QString& userId, const QString& pushAlias, const QString& token,
                                   const QString& registrationId, Action success, OnError failure);
void logOutWith(Action success, OnError failure);

void registrationPassword(const QString& password, const QString& phone, const QString& smsCode,
                          const QString& invitationCode, const QJsonObject& extras, OnReply success,
                          OnError failure);
/// Logs in by SMS code, registering a number that the server does not know yet.
void promptRegistration(const QString& phone, const QString& smsCode, const QString& invitationCode,
                        const QJsonObject& extras, OnReply success, OnError failure);
void getInvitationCodel(OnReply success, OnError failure);

void modifyPassword(const QString& userId, const QString& token, const QString& newPassword,
                    const QString& previousPassword, Action success, OnError failure);
void forgotPasswordPhone(const QString& phone, const QString& newPassword, const QString& smsCode,
                         const QJsonObject& extras, OnReply success, OnError failure);

/// Has the server send an SMS code; `type` is one of CodeType.
void getValicodeWithPhone(const QString& phone, const QString& type, Action success, OnError failure);
void tempGetValicodeWithPhone(const QString& phone, const QString& type, Action success, OnError failure);
/// Checks an SMS code.
void realValicodeWithPhone(const QString& phone, const QString& type, const QString& smsCode, Action success,
                           OnError failure);

/// Uploads the user's avatar, and hands on its address, empty when the server names none; with a null
/// picture, only the user's identity is sent.
void uploadImg(const QImage& picture, OnText success, OnError failure);

} // namespace HTTPRequest
