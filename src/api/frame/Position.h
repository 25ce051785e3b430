#pragma once

#include <QString>

#include <optional>

namespace api {

/// Coordinates as reports carry them: in degrees, with eight decimals.
struct Position {
    QString longitude;
    QString latitude;
};

std::optional<Position> lastPosition();

} // namespace api
