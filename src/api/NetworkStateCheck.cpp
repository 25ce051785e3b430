#include "api/NetworkStateCheck.h"

#include "Common/identity/ZVCommonTool.h"
#include "Common/shell/Network.h"
#include "api/AccessPointCalls.h"
#include "platform/core/Clock.h"
#include "platform/device/Network.h"

void Reachability::currentNetWorkState(Callback<NetworkState> done)
{
    if (!isNetworkReachableViaWiFi()) {
        const NetworkState state = currentNetWorkStateUnIncludeInHospital();
        ZVCommonTool::setAPModel();
        done(state);
        shell::network().setStatus(state);
        return;
    }

    const auto answered = [done, askedOn = Device::network()](bool isHospital) {
        // The answer describes a network that the phone has left meanwhile.
        if (Device::network() != askedOn)
            return currentNetWorkState(done);

        const NetworkState state = isHospital ? NetworkState::HospitalWifi : NetworkState::OtherWifi;
        done(state);
        if (state != shell::network().status())
            shell::network().setStatus(state);
    };
    isMervalonWifiWithCompletion({appLifetime(), answered});
}

NetworkState Reachability::currentNetWorkState()
{
    if (!isNetworkReachableViaWiFi())
        return currentNetWorkStateUnIncludeInHospital();
    const NetworkState stored = shell::network().status();
    currentNetWorkState({});
    return stored;
}

bool Reachability::isMervalonWifi()
{
    if (shell::network().status() == NetworkState::Unknown) {
        // Announcing "unknown" again would bring observers that ask this question straight back here.
        if (const NetworkState state = currentNetWorkState(); state != NetworkState::Unknown)
            shell::network().setStatus(state);
    }
    return shell::network().status() == NetworkState::HospitalWifi;
}

void Reachability::isMervalonWifiWithCompletion(Callback<bool> done)
{
    const auto found = [done](const ZVAPModel& accessPoint) {
        done(isPartnerHospitalSerial(accessPoint.ap_sn));
    };
    HTTPRequest::getAPInformationExtSuccess({appLifetime(), found}, {appLifetime(), [done] { done(false); }});
}

void Reachability::isMervalonWifiWithCompletionOnRegetwifi(Callback<bool> done)
{
    const auto checked = [done](NetworkState state) {
        shell::network().setStatus(state);
        Clock::after(0ms, {appLifetime(), [done, state] { done(state == NetworkState::HospitalWifi); }});
    };
    currentNetWorkState({appLifetime(), checked});
}
