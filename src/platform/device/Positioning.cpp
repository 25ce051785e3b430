#include "platform/device/Positioning.h"

#include "platform/core/Modules.h"

const Positioning* Positioning::get()
{
    const auto get = reinterpret_cast<GetPositioning>(Modules::function("location", GetPositioningName));
    return get ? get() : nullptr;
}
