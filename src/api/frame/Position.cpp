#include "api/frame/Position.h"

#include "Common/cache/DefaultsKeys.h"
#include "Common/json/Readers.h"
#include "platform/core/UserDefaults.h"

std::optional<api::Position> api::lastPosition()
{
    const QJsonValue stored = UserDefaults::value(DefaultsKey::LastLocation);
    if (!stored.isObject())
        return std::nullopt;
    return Position{QString::number(doubleForKey(stored, "station_x"), 'f', 8),
                    QString::number(doubleForKey(stored, "station_y"), 'f', 8)};
}
