#pragma once

#include "Common/http/RequestError.h"

/// Reads the raw reply of a guide call: `granted` receives its `result`, `refused` its `errorMsg`. The
/// guide's servers may leave out the `code` of a reply that they grant.
OnReply guideResult(OnReply granted, OnError refused);
