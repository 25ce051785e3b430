#pragma once

#include "Common/http/RequestError.h"

/// Tells the operator's error log and the analytics service of a failed GET. Passwords, tokens and SMS codes
/// are left out. A reply that merely was not JSON is not reported.
void dLogFilse(const QString& failedAddress, const RequestError& error);
