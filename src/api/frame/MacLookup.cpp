#include "api/frame/MacLookup.h"

#include "Common/identity/ZVCommonTool.h"
#include "Common/shell/Network.h"
#include "api/AccessPointCalls.h"

namespace {

constexpr int StandInLength = 6;

void askServer(const OnText& gotMac)
{
    const auto useStored = [gotMac] { gotMac(ZVCommonTool::getMac()); };
    const auto answered = [gotMac, useStored](const QString& mac) {
        const bool isAnotherStandIn =
            mac.size() == StandInLength && ZVCommonTool::getMac().size() == StandInLength;
        if (mac.isEmpty() || isAnotherStandIn)
            return useStored();
        gotMac(mac);
        ZVCommonTool::saveMac(mac);
    };
    HTTPRequest::getMacSuccess({appLifetime(), answered}, {appLifetime(), useStored});
}

} // namespace

bool api::isWholeMac(const QString& mac)
{
    return mac.size() > StandInLength;
}

void api::startGetMacRequestExt(OnText gotMac)
{
    const QString stored = ZVCommonTool::getMac();
    const bool serverKnowsMore = shell::network().status() == NetworkState::HospitalWifi;
    if (isWholeMac(stored) || (!stored.isEmpty() && !serverKnowsMore))
        gotMac(stored);
    else
        askServer(gotMac);
}

void api::startGetMacRequest()
{
    if (!isWholeMac(ZVCommonTool::getMac()))
        askServer({});
}
