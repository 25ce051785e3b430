#pragma once

/// The network state code. The numbers are the ones that servers and web pages are told.
enum class NetworkState {
    None = 0,
    HospitalWifi = 1,
    Cellular2G = 2,
    OtherWifi = 3,
    Cellular3G = 4,
    Cellular4G = 5,
    Unknown = 99,
};

constexpr bool isWifi(NetworkState state)
{
    return state == NetworkState::HospitalWifi || state == NetworkState::OtherWifi;
}

constexpr bool isCellular(NetworkState state)
{
    return state == NetworkState::Cellular2G || state == NetworkState::Cellular3G
           || state == NetworkState::Cellular4G;
}
