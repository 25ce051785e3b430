#include "app/lifecycle/PedometerDot.h"

#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/time/OncePerDay.h"
#include "api/PedometerCalls.h"
#include "platform/core/Runtime.h"
#include "tools/pedometer/PedometerStep.h"

namespace {

constexpr int Yesterday = -1;

void getPedometerDailyData(int steps)
{
    const auto answered = [userId = ZVUser_Info::getUserInfo().my_User_id](const PedometerModel& earned) {
        if (ZVUser_Info::isMySelf(userId))
            ZVUser_Info::getUserInfo().setPedometerRedIsVisble(earned.canBeClaimed());
    };
    PedometerRequest::getDailySportInfoRequestStepNum(steps, {appLifetime(), answered}, {});
}

} // namespace

void PedometerDot::downloadRedInfo()
{
    if (OncePerDay::todayGetDataShowPrompt("Pedometer") || !ZVUser_Info::hasLogin()
        || !PedometerStep::isAvailableHealthDevice())
        return ZVUser_Info::getUserInfo().setPedometerRedIsVisble(false);
    PedometerStep::getAuthorDay(Yesterday, {appLifetime(), getPedometerDailyData}, {});
}
