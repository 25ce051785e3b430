#pragma once

#include "Common/http/Parameters.h"

#include <concepts>
#include <iterator>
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

/// Fields in the order they are sent. A list may take in a named set among its single fields:
/// `{{"pageSize", pageSize}, common::user}` is the field, then the set's fields in their own order.
class Fields : public QList<Field> {
public:
    /// One field, or a set that stands for several.
    class Part {
    public:
        template <class... Args>
        requires std::constructible_from<Field, Args...> Part(Args&&... field)
            : fields{Field(std::forward<Args>(field)...)}
        {
        }
        Part(const QList<Field>& set) : fields(set) {}

    private:
        friend Fields;
        QList<Field> fields;
    };

    Fields() = default;
    Fields(const QList<Field>& fields) : QList(fields) {}
    Fields(std::initializer_list<Part> parts)
    {
        for (const Part& part : parts)
            append(part.fields);
    }
    template <std::input_iterator Iterator>
    Fields(Iterator first, Iterator last) : QList(first, last)
    {
    }
};

/// The common parameters under their usual keys, and the sets of them that travel together. Under another
/// key, write `{"uid", Current::UserId}`.
namespace common {

inline const Field userId{"user_id", Current::UserId};
inline const Field token{"token", Current::Token};
inline const Field sn{"sn", Current::Serial};
inline const Field deviceId{"device_id", Current::DeviceId};
inline const Field mac{"mac", Current::Mac};
inline const Field appVersion{"app_version", Current::AppVersion};
inline const Field platformOs{"platform_os", "2"};
inline const Field os{"os", "2"};

/// Who is logged in.
inline const Fields user{userId, token};
/// Which application asks: its platform, then its version.
inline const Fields client{platformOs, appVersion};
/// Where the phone is: the access point's serial, then the phone's MAC on it.
inline const Fields connection{sn, mac};

} // namespace common

} // namespace api
