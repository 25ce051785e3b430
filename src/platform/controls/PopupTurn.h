#pragma once

#include "platform/core/Callback.h"

/// Runs `show` now if the window has no pop-up, and otherwise once the last one has gone. For pop-ups that
/// the user has not asked for, which must not cover another.
void afterOtherPopups(const Action& show);
