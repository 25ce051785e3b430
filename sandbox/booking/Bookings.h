#pragma once

#include "sandbox/server/Request.h"

// The caller's own records, in the form that replies give them; a visitor is refused. The account
// 13800138000 starts with two patients and a history of visits, every other with nothing.

namespace sandbox {

/// By `id`.
Table myPatients(Request& request);
/// By `yuyue_id`, the newest first.
Table myBookings(Request& request);

bool hasSampleHistory(const Request& request);

} // namespace sandbox
