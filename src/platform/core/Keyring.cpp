#include "platform/core/Keyring.h"

#include "platform/core/Modules.h"

const Keyring* Keyring::get()
{
    const auto get = reinterpret_cast<GetKeyring>(Modules::function("keyring", GetKeyringName));
    return get ? get() : nullptr;
}
