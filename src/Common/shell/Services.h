#pragma once

#include "Common/shell/Provider.h"

struct UQServiceModel;

namespace shell {

/// The service entries, which many pages list and the home module knows how to open.
class Services {
public:
    virtual ~Services() = default;

    /// Reports the tap and opens the entry's target, behind the login gate where that needs a user.
    virtual void btnClick(const UQServiceModel& /*entry*/) {}
};

inline Services& services()
{
    return provider<Services>();
}

} // namespace shell
