#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// The caller has answered a circle message from the messages page: its button then says so.
void markMessageAnswered(Request& r);

} // namespace sandbox
