#pragma once

#include "Common/json/Readers.h"

/// A server's value as it is shown.
namespace PublicMethod {

/// For amounts: null and "0.00" are "0".
inline QString serverDataHandleWith(const QJsonValue& value)
{
    return value.isNull() || value.isUndefined() || value == "0.00" ? "0" : textOf(value);
}

inline QString serverStringDataHandleWith(const QJsonValue& value)
{
    return textOf(value);
}

inline int serverIntDataHandleWith(const QJsonValue& value)
{
    return intOf(value);
}

} // namespace PublicMethod
