#include "services/HealthTasks.h"

#include "Common/http/Address.h"
#include "Common/session/ZVUser_Info.h"
#include "api/HealthCentreCalls.h"
#include "routes/AccountRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/WebRoutes.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "services/PublicStatistics.h"

namespace {

constexpr auto GroupedShowType = "2";

enum TaskType {
    Register = 1,
    ProfilePicture = 2,
    HealthRecord = 3,
    Question = 4,
    ReadNews = 5,
    Nickname = 6,
    SignIn = 7,
    FirstCircleTask = 8,
    LastCircleTask = 9,
    FirstNewsTask = 12,
    LastNewsTask = 18,
};

QList<UQHealthTaskModel> tasksOfGroups(const QList<UQHealthTaskModelParent>& groups)
{
    QList<UQHealthTaskModel> tasks;
    for (const UQHealthTaskModelParent& group : groups) {
        for (UQHealthTaskModel task : group.taskArray) {
            task.multiple = group.multiple;
            tasks << task;
        }
    }
    return tasks;
}

template <class Route>
void openForUser()
{
    PublicConfig::authenticateRun({appLifetime(), [] { routes::push(Route{}); }});
}

void openQuestions(const QString& clickFrom)
{
    if (clickFrom == "1" || clickFrom == "2")
        PublicStatistics::clickEvent(StatisticsArea::Questions, clickFrom == "1" ? "8" : "9");
    routes::push(routes::Questions{.clickFrom = clickFrom});
}

} // namespace

void PublicConfig::requestHealthTaskList()
{
    if (!ZVUser_Info::hasLogin())
        return storeHealthTasks({});

    const auto answered =
        [userId = ZVUser_Info::getUserInfo().my_User_id](const QList<UQHealthTaskModelParent>& groups) {
            // After a logout the list would be shown to whoever comes next.
            if (!groups.isEmpty() && ZVUser_Info::isMySelf(userId))
                storeHealthTasks(tasksOfGroups(groups));
        };
    UQHTTPRequest::gethealth_taskList(GroupedShowType, {appLifetime(), answered}, {});
}

void PublicConfig::jumpTaskById(int type, const QString& clickFrom)
{
    if (type == Register) {
        jumpLogin();
    } else if (type == ProfilePicture || type == Nickname) {
        openForUser<routes::MyInfo>();
    } else if (type == HealthRecord) {
        routes::push(routes::Web{.url = Address::make(Base::H5, "user/listHealthRecords.html?platform_os=2"),
                                 .title = "我的健康",
                                 .needHideShare = true});
    } else if (type == Question) {
        openQuestions(clickFrom);
    } else if (type == SignIn) {
        openForUser<routes::HealthTasks>();
    } else if (type >= FirstCircleTask && type <= LastCircleTask) {
        returnToTabs();
        jumpTabbaratIndex(int(Tab::Circles));
    } else if (type == ReadNews || (type >= FirstNewsTask && type <= LastNewsTask)) {
        returnToTabs();
        shell::tabs().select(Tab::News);
    }
}
