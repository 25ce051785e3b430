#include "wifi/manager/UQNetMangerTool.h"

#include "Common/http/Address.h"
#include "Common/http/HttpClient.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Home.h"
#include "Common/shell/Network.h"
#include "api/NetworkAccessCalls.h"
#include "models/UQNetMangerModel.h"
#include "services/RealNameNotice.h"

using namespace UQNetMangerTool;

namespace {

constexpr int HttpOk = 200;

struct LastProbe {
    bool reachable = false;
};

struct LastCheck {
    UQNetMangerModel record;
};

QString probeAddress()
{
    return Address::escape(Address::partner("internet_probe"));
}

void promptByLimit(const NetLimit& limit)
{
    const bool limited = limit.islimit;
    if (!ZVUser_Info::hasLogin())
        return showDataBylimit(limited);

    const auto answered = [limited](const ZVUserNetInfo& status) {
        if (status.is_speed)
            showNetPromptDic(getDicByType(NetPrompt::SpedUp, "已是加速状态,尽情上网吧"));
        else
            showDataBylimit(limited);
    };
    HTTPRequest::getUserNetworkSpeed({appLifetime(), answered}, {});
}

void promptByRate(bool isFine)
{
    if (isFine)
        HTTPRequest::get_NetisLimit({appLifetime(), promptByLimit}, {});
    else
        showNetPromptDic(getDicByType(NetPrompt::PoorRate, "该医院带宽资源有限，导致网络不给力哦~"));
}

void probed(const UQNetMangerModel& online, bool reachable)
{
    setNetStatus(reachable);
    if (!reachable) {
        keepOnlineState(UQNetMangerModel::offlineMarker());
        return showNetPrompt();
    }
    if (online.is_open && ZVCommonTool::isInHospital())
        return HTTPRequest::getDownRateInfoSuccess({appLifetime(), promptByRate}, {});

    showNetPrompt();
    using enum UQNetMangerModel::Obstacle;
    if (online.obstacle() == FollowAccount)
        shell::network().showUqAlert(online.ext);
    else if (online.obstacle() == RealNameLogin && ZVCommonTool::getAlias().isEmpty())
        PublicConfig::showNeedLoginAlert();
}

void onlineCheckAnswered(const UQNetMangerModel& online)
{
    keepOnlineState(online);
    // With no page to probe, the answer that has just come is the only evidence there is.
    if (probeAddress().isEmpty())
        return probed(online, true);
    pingHasNet({appLifetime(), [online](bool reachable) { probed(online, reachable); }});
}

} // namespace

void UQNetMangerTool::startGetOnlineRequest()
{
    // A refusal says that the network is not open to this phone.
    const auto failed = [](const RequestError& error) {
        if (error.isRefusal())
            onlineCheckAnswered({});
    };
    HTTPRequest::getHasNetOpenedSuccess({appLifetime(), onlineCheckAnswered}, {appLifetime(), failed});
}

UQNetMangerModel UQNetMangerTool::onlineState()
{
    return shared<LastCheck>().record;
}

void UQNetMangerTool::keepOnlineState(const UQNetMangerModel& record)
{
    if (std::exchange(shared<LastCheck>().record, record) != record)
        Notifications::OnlineStateChanged.post();
}

void UQNetMangerTool::forgetOnlineState()
{
    shared<LastCheck>().record = {};
}

void UQNetMangerTool::pingHasNet(OnFlag done)
{
    HttpClient::send(
        {.url = probeAddress(), .effect = Effect::Read, .headersOnly = true},
        {appLifetime(), [done](const HttpResponse& response) { done(response.status == HttpOk); }});
}

bool UQNetMangerTool::hasnet()
{
    return shared<LastProbe>().reachable;
}

void UQNetMangerTool::setNetStatus(bool reachable)
{
    shared<LastProbe>().reachable = reachable;
}

void UQNetMangerTool::showNetPrompt()
{
    shell::home().reloadNetStatusPrompt();
}

void UQNetMangerTool::showNetPromptDic(const QJsonObject& prompt)
{
    shell::home().reloadNetStatusPrompt(prompt);
}

QJsonObject UQNetMangerTool::getDicByType(NetPrompt type, const QString& title)
{
    return {{"type", QString::number(int(type))}, {"title", title}};
}

void UQNetMangerTool::showDataBylimit(bool limited)
{
    showNetPromptDic(limited ? getDicByType(NetPrompt::Limited, "该医院带宽资源有限，看视频需要使用加速卡")
                             : getDicByType(NetPrompt::Connected, "您已经成功联网，可使用加速卡提速哦~"));
}
