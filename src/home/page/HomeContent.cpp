#include "home/page/HomeContent.h"

#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "api/AdSlotCalls.h"
#include "api/DepartmentCalls.h"
#include "api/HealthCentreCalls.h"
#include "api/HealthInfoCalls.h"
#include "api/HomeCalls.h"
#include "api/QuestionAnswerCalls.h"
#include "api/RecoveryPlanCalls.h"
#include "models/Records.h"
#include "platform/clients/Analytics.h"

using PublicConfig::getDataServicesByLocalData;
using PublicConfig::updateDataServicesToLocalData;

namespace {

constexpr auto ModulesKey = "getHomePageModule.json"; ///< holds JSON text

constexpr qint64 SignInModule = 23;

} // namespace

void HomeContent::loadLocalData()
{
    onQuestions(recordsFrom<UQQATalkListHomeModel>(getDataServicesByLocalData(CacheKey::HomeQuestions)));
    onNews(recordsFrom<UQHealthHomeModel>(getDataServicesByLocalData(CacheKey::MyHealthNews)));
    homePageModules =
        recordsFrom<UQHomeModuleModel>(parseJson(getDataServicesByLocalData(ModulesKey).toString().toUtf8()));
    reloadRedPointData();
}

void HomeContent::getAppHomePageTopTieZi()
{
    UQHomeRequest::getAppHomePageTopTieZi(onPosts, {});
}

void HomeContent::requestBigAct()
{
    const auto arrived = [this](const QList<UQAdvModel>& entries) {
        if (entries.isEmpty())
            Analytics::event("homeBigActivityNome", "首页大活动请求接口无数据");
        onBanners(entries);
    };
    const auto failed = [] { Analytics::event("homeBigActivityFialse", "首页大活动请求接口失败"); };
    UQHomeRequest::getHomeAdsSuccess({this, arrived}, {this, failed});
}

void HomeContent::requestQAList()
{
    const auto arrived = [this](const QList<UQQATalkListHomeModel>& questions) { onQuestions(questions); };
    UQHTTPRequest::talk_list_homeSuccess({this, arrived}, {});
}

void HomeContent::requestTodayHealthPlanTask()
{
    const QObject* request = planRequest.renew();
    onPlan({});
    if (!ZVUser_Info::hasLogin())
        return;
    const auto arrived = [this](const TodayPlan& today) { onPlan(today); };
    UQRecoveredPlanRequest::getTodayHealthPlanTaskSuccess({request, arrived}, {});
}

void HomeContent::requestHomeFunction()
{
    const auto department = followedDepartment();
    UQDepartMentRequest::findModuleByDeptId(
        department ? department->dept_id : "0",
        {moduleRequest.renew(), [this](const QList<UQHomeModuleModel>& modules) { modulesArrived(modules); }},
        {});
}

void HomeContent::modulesArrived(const QList<UQHomeModuleModel>& modules)
{
    homePageModules = modules;

    QJsonArray stored;
    for (const UQHomeModuleModel& module : homePageModules)
        stored.append(module.toJson());
    updateDataServicesToLocalData(QString::fromUtf8(jsonBytes(stored)), ModulesKey);
    reloadRedPointData();
}

void HomeContent::requestSignData()
{
    const QObject* request = signRequest.renew();
    if (!ZVUser_Info::hasLogin())
        return reloadRedPointData();
    const auto arrived = [this](const UQTodaySign& today) {
        isSign = today.isSign;
        reloadRedPointData();
    };
    UQHomeRequest::getTodaySignSuccess({request, arrived}, {request, [this] { reloadRedPointData(); }});
}

void HomeContent::reloadRedPointData()
{
    for (UQHomeModuleModel& module : homePageModules) {
        if (module.id == SignInModule)
            module.hasRedPoint = !ZVUser_Info::hasLogin() || !isSign;
    }
    onModules(homePageModules);
}

void HomeContent::requestMyhealth()
{
    const auto arrived = [this](const QList<UQHealthHomeModel>& articles) { onNews(articles); };
    HTTPRequest::get_my_health_list("home", {this, arrived}, {});
}

void HomeContent::requestHealthTags()
{
    const auto answered = [this](const QList<UQMySelectDnaModel>& tags) { onHealthTags(tags); };
    HTTPRequest::getuser_tag_list({this, answered}, {});
}
