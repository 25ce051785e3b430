#pragma once

#include "Common/json/Readers.h"

/// The refusals of a password login that are told apart.
namespace LoginRefusal {
inline const QString NoPassword = QStringLiteral("20003");
inline const QString WrongPassword = QStringLiteral("20005");
} // namespace LoginRefusal

/// Whether the user that a login, a registration or a reset hands on brings a session.
inline bool grantsLogin(const QJsonValue& user)
{
    return !UQstringForKey(user, "token").isEmpty();
}
