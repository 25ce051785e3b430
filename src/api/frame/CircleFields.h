#pragma once

#include "api/frame/Call.h"

/// What the calls of the health circles have in common.
namespace api::circle {

/// The user, for the calls that name them in the address as well as in the headers.
inline const Fields user{{"uid", Current::UserId}, {"token", Current::Token}};

inline Fields page(int pageNo, int pageSize)
{
    return {{"pageNo", pageNo}, {"pageSize", pageSize}};
}

/// A GET below "circle/" on the main base.
inline Call call(Effect effect, const QString& path, const Fields& query = {})
{
    return get(effect, Base::Main, "circle/" + path, query);
}

/// A part of a composite reply; none when it is missing or null.
template <class Record>
std::optional<Record> recordIfAny(const QJsonValue& part)
{
    return part.isObject() ? std::optional(Record::from(part)) : std::nullopt;
}

} // namespace api::circle
