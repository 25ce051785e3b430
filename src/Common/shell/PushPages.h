#pragma once

#include "Common/shell/Provider.h"

#include <QJsonObject>

class NavigationStack;

namespace shell {

/// Knows the page that each kind of push message points to.
class PushPages {
public:
    virtual ~PushPages() = default;

    /// Opens it on the given stack, or on the main one. An unknown kind opens nothing.
    virtual void pushViewNav(NavigationStack*, const QJsonObject& /*payload*/) {}
};

inline PushPages& pushPages()
{
    return provider<PushPages>();
}

} // namespace shell
