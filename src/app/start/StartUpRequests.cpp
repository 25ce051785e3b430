#include "app/start/StartUpRequests.h"

#include "Common/Notifications.h"
#include "Common/cache/LocalData.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Home.h"
#include "Common/shell/Network.h"
#include "api/AccessPointCalls.h"
#include "api/AdSlotCalls.h"
#include "api/DeviceCalls.h"
#include "api/NetworkAccessCalls.h"
#include "api/UserLogCalls.h"
#include "platform/core/Clock.h"
#include "qa/tags/QuestionTags.h"
#include "services/HealthTasks.h"
#include "services/StartUpRefreshes.h"

namespace {

struct SecondWave {
    bool sent = false;
};

void requestBackList()
{
    const auto store = [](const QJsonArray& addresses) {
        PublicConfig::updateDataServicesToLocalData(addresses, "BlackUrl");
    };
    UQHTTPRequest::requestBackList({appLifetime(), store}, {});
}

void requestSpeedStatus()
{
    if (!ZVUser_Info::hasLogin())
        return;
    const auto answered = [userId = ZVUser_Info::getUserInfo().my_User_id](const ZVUserNetInfo& status) {
        if (ZVUser_Info::isMySelf(userId))
            ZVUser_Info::getUserInfo().isSpeedStatus = status.is_speed;
    };
    HTTPRequest::getUserNetworkSpeed({appLifetime(), answered}, {});
}

} // namespace

bool StartUpRequests::authorizeComplete()
{
    return shared<SecondWave>().sent;
}

void StartUpRequests::sendFirstWave(bool hasSplash)
{
    // Advertisements are chosen by hospital, so the splash needs the access point early.
    if (hasSplash)
        HTTPRequest::getFirstAPInformationExtSuccess({}, {});
    HTTPRequest::getHasNetOpenedFirstsSuccess({}, {});
}

void StartUpRequests::sendSecondWave()
{
    startAddUserLogAndUploadDeviceInfoRequest();
    PublicConfig::getLotteryActivity();
    // With an alias there is a stored account, whose automatic login ends in this check.
    if (ZVCommonTool::getAlias().isEmpty())
        shell::network().startNetWorkRequest();
    PublicConfig::requestHealthTaskList();
    shell::home().requestData();
    shared<SecondWave>().sent = true;

    Clock::after(0ms, {appLifetime(), [] { Notifications::LoginOldData.post(); }});
    Notifications::RequestActivity.post();

    requestBackList();
    QuestionTags::loadTags();
    QuestionTags::requestTags({}, {});
    requestSpeedStatus();
}

void StartUpRequests::startAddUserLogAndUploadDeviceInfoRequest()
{
    HTTPRequest::addUserLogNewWithSuccess({}, {});
    HTTPRequest::uploadDeviceInfoNewWithSuccess({}, {});
}
