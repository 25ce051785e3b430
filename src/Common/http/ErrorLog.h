#pragma once

#include "Common/http/RequestError.h"

/// Tells the operator's error log and the analytics service of a failed GET: its path and the names of its
/// parameters, with the values of only a few that say nothing of the user. A reply that merely was not JSON
/// is not reported.
void dLogFilse(const QString& failedAddress, const RequestError& error);
