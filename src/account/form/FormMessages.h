#pragma once

#include "Common/http/RequestError.h"

// What went wrong, as the account pages word it: without exclamation marks, and never nothing.

/// The server's reason for a refusal.
QString refusalText(const RequestError& error);
/// The server's reason for a refusal, and the engine's text for any other failure.
QString failureText(const RequestError& error);
