#pragma once

#include "platform/web/WebView.h"

/// Runs what a page has asked for by loading an action address: a payment or a login. `actionText` is
/// the address's query. Anything else, and malformed parameters, are ignored.
void lanjieJump(WebView* web, const QString& actionText);
