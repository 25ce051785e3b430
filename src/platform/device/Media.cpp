#include "platform/device/Media.h"

#include "platform/core/Modules.h"

Media* Media::get()
{
    const auto get = reinterpret_cast<GetMedia>(Modules::function("media", GetMediaName));
    return get ? get() : nullptr;
}
