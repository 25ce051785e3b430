#pragma once

#include "Common/http/RequestError.h"

/// The server's reason, as the account pages word it: without exclamation marks.
QString refusalText(const QJsonValue& reply);
QString failureText(const RequestError& error);
