#pragma once

#include <QObject>

#include <functional>
#include <memory>

/// The desktop's location service, from Qt Positioning, in the module "location", which is loaded when the
/// service is first asked for.
struct Positioning {
    bool (*isAvailable)();
    /// A source that answers each of its requests with a fix (longitude, latitude) through `found`, for as
    /// long as the returned object lives. Null when there is no service.
    std::unique_ptr<QObject> (*newSource)(std::function<void(double, double)> found);
    void (*requestUpdate)(QObject& source);

    /// Null, with a critical message, when the module is missing.
    static const Positioning* get();
};

/// The module's one function, under this name, answers with its functions.
using GetPositioning = const Positioning* (*)();
constexpr auto GetPositioningName = "quorinPositioning";
