#pragma once

#include "Common/shell/NetworkState.h"

#include <QString>

/// How a feedback report names the network that it was sent on; empty while that is not known.
inline QString networkName(NetworkState state)
{
    switch (state) {
    case NetworkState::None:
        return "NO";
    case NetworkState::HospitalWifi:
        return "Quorin健康";
    case NetworkState::Cellular2G:
        return "2G";
    case NetworkState::OtherWifi:
        return "wifi";
    case NetworkState::Cellular3G:
        return "3G";
    case NetworkState::Cellular4G:
        return "4G";
    case NetworkState::Unknown:
        break;
    }
    return {};
}
