#include "app/start/StartUpRequests.h"

#include "api/QuestionAnswerCalls.h"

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
#include "api/QuestionAnswerCalls.h"
#include "api/UserLogCalls.h"
#include "platform/core/Clock.h"
#include "services/HealthTasks.h"
#include "services/StartUpRefreshes.h"

namespace {

/// The path of the question tags, and the cache entry of their last reply.
constexpr auto QuestionTags = "helpTalk/talk_tags.json";

struct SecondWave {
    bool sent = false;
};

struct KnownTags {
    QJsonArray tags;
};

void requestBackList()
{
    const auto store = [](const QJsonArray& addresses) {
        PublicConfig::updateDataServicesToLocalData(addresses, "BlackUrl");
    };
    UQHTTPRequest::requestBackList({appLifetime(), store}, {});
}

void loadTags()
{
    if (const QJsonValue reply = PublicConfig::getDataServicesByLocalData(QuestionTags); reply.isObject())
        shared<KnownTags>().tags = resultOf(reply).toArray();
}

void rquestTags()
{
    const auto answered = [](const QJsonValue& reply) {
        shared<KnownTags>().tags = resultOf(reply).toArray();
        PublicConfig::updateDataServicesToLocalData(reply, QuestionTags);
    };
    UQHTTPRequest::getQuestionTags({appLifetime(), answered}, {});
}

void requestSpeedStatus()
{
    if (!ZVUser_Info::hasLogin())
        return;
    const auto answered = [userId = ZVUser_Info::getUserInfo().my_User_id](const QJsonValue& status) {
        if (ZVUser_Info::isMySelf(userId))
            ZVUser_Info::getUserInfo().isSpeedStatus = boolForKey(status, "is_speed");
    };
    HTTPRequest::getUserNetworkSpeed({appLifetime(), answered}, {});
}

} // namespace

bool StartUpRequests::authorizeComplete()
{
    return shared<SecondWave>().sent;
}

QJsonArray StartUpRequests::tagsArray()
{
    return shared<KnownTags>().tags;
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
    loadTags();
    rquestTags();
    requestSpeedStatus();
}

void StartUpRequests::startAddUserLogAndUploadDeviceInfoRequest()
{
    HTTPRequest::addUserLogNewWithSuccess({}, {});
    HTTPRequest::uploadDeviceInfoNewWithSuccess({}, {});
}
