#pragma once

#include "platform/web/WebView.h"
#include "services/payment/UQOrderAliPayTool.h"

/// Runs what a page has asked for by loading an action address: a payment or a login. `actionText` is
/// the address's query. Anything else, and malformed parameters, are ignored. `paid` hears the client's
/// result of a payment that it calls paid, before the server is asked whether it is.
void lanjieJump(WebView* web, const QString& actionText, const Callback<const AlixPayResultExt&>& paid);
