#include "Common/crypto/OpenSsl.h"

#include "platform/core/Modules.h"

const OpenSsl* OpenSsl::get()
{
    const auto get = reinterpret_cast<GetOpenSsl>(Modules::function("crypto", GetOpenSslName));
    return get ? get() : nullptr;
}
