#pragma once

#include "Common/json/Readers.h"

/// The refusals of a password login that are told apart.
namespace LoginRefusal {
inline constexpr int NoPassword = 20003;
inline constexpr int WrongPassword = 20005;
} // namespace LoginRefusal

/// Whether the reply to a login, a registration or a reset brings a session.
inline bool grantsLogin(const QJsonValue& reply)
{
    return isSuccess(reply) && !UQstringForKey(resultOf(reply), "token").isEmpty();
}
