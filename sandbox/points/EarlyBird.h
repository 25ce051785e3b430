#pragma once

#include "sandbox/server/Request.h"

namespace sandbox::earlyBird {

/// Joins the owner of a stake order to the running issue, as a verified payment notice does; false for an
/// order that is no stake waiting for its payment.
bool markPaid(Request& r, const QString& orderId);

} // namespace sandbox::earlyBird
