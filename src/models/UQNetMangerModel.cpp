#include "models/UQNetMangerModel.h"

#include "Common/json/Readers.h"

namespace {
enum ClosedType { NeedsLogin = 2, NeedsFollowing = 3, Unreachable = 999 };
}

UQNetMangerModel UQNetMangerModel::from(const QJsonValue& json)
{
    return {
        .down_speed = UQstringForKey(json, "down_speed"),
        .up_speed = UQstringForKey(json, "up_speed"),
        .ext = UQstringForKey(json, "ext"),
        .free_time = UQstringForKey(json, "free_time"),
        .remain_free_time = UQstringForKey(json, "remain_free_time"),
        .open_time = UQstringForKey(json, "open_time"),
        .time_range = UQstringForKey(json, "time_range"),
        .phone = UQstringForKey(json, "phone"),
        .type = UQstringForKey(json, "type"),
        .is_open = boolForKey(json, "is_open"),
        .is_speed = boolForKey(json, "is_speed"),
        .is_vip = boolForKey(json, "is_vip"),
        .is_white = boolForKey(json, "is_white"),
    };
}

UQNetMangerModel UQNetMangerModel::offlineMarker()
{
    return {.type = QString::number(Unreachable)};
}

UQNetMangerModel::Obstacle UQNetMangerModel::obstacle() const
{
    if (is_open)
        return Obstacle::None;
    switch (intOf(type)) {
    case NeedsLogin:
        return Obstacle::RealNameLogin;
    case NeedsFollowing:
        return Obstacle::FollowAccount;
    case Unreachable:
        return Obstacle::Offline;
    default:
        return Obstacle::Other;
    }
}
