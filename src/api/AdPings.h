#pragma once

#include <QString>

/// The impression and click addresses of advertisements. They lead to trackers, so they are sent without
/// saying who the user is, and nobody waits for the answer.
namespace UQPointsShopRequest {

/// Whether a ping's macros may name the device: not for an address that a stranger's page gave.
enum class Device { Named, Withheld };

void showSecondHandRequest(const QString& url, Device device = Device::Named);
void clickSecondHandRequest(const QString& url, Device device = Device::Named);
/// Sends the address as it is; the empty address sends nothing.
void httpAsynchronousRequest(const QString& url);

/// Fills the macros __OS__, __IP__, __IDFA__, __MAC1__ and __MAC__; those that name the device (all but
/// __OS__) with the empty text when it is withheld.
QString replaceUrlStrForSecondHand(const QString& url, Device device = Device::Named);

} // namespace UQPointsShopRequest
