#include "api/frame/Position.h"

#include "Common/location/UQLocationService.h"

std::optional<api::Position> api::lastPosition()
{
    const auto location = UQLocationService::instanceService().location();
    if (!location)
        return std::nullopt;
    return Position{QString::number(location->longitude, 'f', 8),
                    QString::number(location->latitude, 'f', 8)};
}
