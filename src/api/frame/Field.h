#pragma once

#include "Common/http/Parameters.h"

#include <variant>

namespace api {

/// A value that many calls carry. It is read when the request leaves, not when the call is made.
enum class Current {
    UserId,
    Token,
    Phone,
    Serial,     ///< of the access point the phone is on; twelve zeros when there is none
    LastSerial, ///< of the last partner access point the phone was on
    DeviceId,
    Mac, ///< makes the call wait for the MAC look-up
    AppVersion,
    PushId,
};

/// The value at this moment. For Mac that is the stored one, which may be empty.
QString currentValue(Current which);

/// One key of a query or form with its value, not yet encoded.
struct Field {
    Field(QString key, QString text) : key(std::move(key)), value(std::move(text)) {}
    Field(QString key, Current current) : key(std::move(key)), value(current) {}
    Field(const Parameter& parameter) : Field(parameter.key, parameter.value) {}

    /// In decimal; a flag is "1" or "0".
    template <class Number>
    requires std::is_arithmetic_v<Number> Field(QString key, Number number)
        : Field(Parameter(std::move(key), number))
    {
    }

    QString key;
    std::variant<QString, Current> value;
};

using Fields = QList<Field>;

/// The common parameters under their usual keys. Under another key, write `{"uid", Current::UserId}`.
namespace common {

inline const Field userId{"user_id", Current::UserId};
inline const Field token{"token", Current::Token};
inline const Field sn{"sn", Current::Serial};
inline const Field deviceId{"device_id", Current::DeviceId};
inline const Field mac{"mac", Current::Mac};
inline const Field appVersion{"app_version", Current::AppVersion};
inline const Field platformOs{"platform_os", "2"};
inline const Field os{"os", "2"};

} // namespace common

} // namespace api
