#pragma once

#include <QString>

/// The impression and click addresses of advertisements. They lead to trackers, so they are sent without
/// saying who the user is, and nobody waits for the answer.
namespace UQPointsShopRequest {

void showSecondHandRequest(const QString& url);
void clickSecondHandRequest(const QString& url);
/// Sends the address as it is; the empty address sends nothing.
void httpAsynchronousRequest(const QString& url);

/// Fills the macros __OS__, __IP__, __IDFA__, __MAC1__ and __MAC__.
QString replaceUrlStrForSecondHand(const QString& url);

} // namespace UQPointsShopRequest
