#pragma once

#include "Common/shell/Provider.h"

namespace shell {

/// Words for the user from code that lies below the UI kit.
class Messages {
public:
    virtual ~Messages() = default;

    /// A toast near the bottom of the window.
    virtual void toast(const QString& /*text*/) {}
};

inline Messages& messages()
{
    return provider<Messages>();
}

} // namespace shell
