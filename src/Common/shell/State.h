#pragma once

#include "Common/shell/NetworkState.h"

#include <QJsonArray>
#include <QJsonObject>

/// Whether the user takes their hospital's push messages. Web pages are told the number.
enum class HospitalPush { Unreadable = -1, NotAsked = 0, Off = 1, On = 2 };

namespace shell {

/// What several modules share during one run. Nothing in it is saved.
struct State {
    /// Written only through network().setStatus().
    NetworkState statusExt = NetworkState::Unknown;
    /// The result of the last online check on the hospital's Wi-Fi; empty off that Wi-Fi.
    QJsonObject heWifiStatusDic;
    /// The start-up requests that follow the first network check have been sent.
    bool authorizeComplete = false;

    /// The network changed since a Wi-Fi alert was last considered.
    bool netIsChange = false;
    /// The same, for the home page's hint.
    bool netIsChangeForHomeVC = false;
    /// The follow alert and the real-name alert may be shown.
    bool needShowLogin = false;
    /// Neither of those alerts is open.
    bool alertIsClosed = false;
    /// The alert that says that the login has expired is open.
    bool tokenInvalidViewIsShow = false;

    /// The user has the speed-up service.
    bool isSpeedStatus = false;
    /// The hospital network runs at the speed-up rate.
    bool rateIsSpeed = false;
    /// The server's notice about a reduced rate.
    QString net_title;
    /// The bandwidth percentage, drawn at start-up, that is shown while the speed-up service is off.
    int netRand = 0;

    HospitalPush jpush_hospital = HospitalPush::NotAsked;
    /// The hospital TV gateway's state, as the server reports it.
    int isPlayState = 0;
    /// A video is playing, so push messages open nothing.
    bool moviewIsPlay = false;

    /// The home pop-up and the rating prompt never both show in one run.
    bool showPopalert = false;
    bool showPJAlert = false;
    /// The pedometer task's red dot is due.
    bool isTimeRed = false;

    /// The question tags, as the server sends them.
    QJsonArray tagsArray;
    /// The health search field's placeholder, as last received.
    QString healthPlaceOlderLabelStr;
};

/// Values of State::isPlayState.
inline constexpr int TvGatewayUnavailable = 1;
inline constexpr int TvGatewayLive = 3;

State& state();

/// Sets State::isTimeRed and has the welfare tab show or hide its red dot.
void setPedometerRedIsVisble(bool visible);

} // namespace shell
