#pragma once

#include "Common/shell/Services.h"

/// Turns a tap on a service entry into navigation. Reach it through shell::services().
class ServiceRouting : public shell::Provides<shell::Services> {
public:
    void btnClick(const UQServiceModel& entry) override;
};
