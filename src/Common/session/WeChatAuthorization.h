#pragma once

#include "platform/clients/SocialClient.h"

/// Asks WeChat who the user is. Each request carries a fresh random state, by which its answer is known.
namespace WeChatAuthorization {

/// Returns the state.
QString request();
/// Whether this answers the latest request. True once: the state is used up.
bool accept(const SocialClient::Answer& answer);

} // namespace WeChatAuthorization
