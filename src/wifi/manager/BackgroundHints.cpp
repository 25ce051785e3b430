#include "wifi/manager/BackgroundHints.h"

#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Reminders.h"
#include "Common/time/OncePerDay.h"
#include "api/NetworkAccessCalls.h"
#include "platform/core/Clock.h"
#include "platform/core/UserDefaults.h"
#include "platform/device/LocalNotifications.h"
#include "wifi/manager/UQNetMangerTool.h"

namespace {

constexpr auto BandwidthHintDayKey = "kshowUserAddNotificePromp";
constexpr auto ReopenReminderKey = "kshowUserAddNotificePrompOnce";
/// The limit "type" of a network that drops a phone after eight hours; the others wait a day.
constexpr int ShortLease = 1;

void schedule(const QString& text, const QJsonObject& userInfo = {})
{
    LocalNotifications::schedule(
        {.fireDate = Clock::now().addSecs(2), .alertBody = text, .userInfo = userInfo});
}

bool mayBeDue()
{
    if (OncePerDay::todayGetDataShowPrompt(BandwidthHintDayKey))
        return false;
    return UserDefaults::contains(ReopenReminderKey) ? !ZVUser_Info::getUserInfo().isSpeedStatus
                                                     : ZVCommonTool::isInHospital();
}

void scheduleDue(const NetLimit& limit)
{
    if (!UserDefaults::contains(ReopenReminderKey)) {
        const int hours = limit.type == ShortLease ? 8 : 24;
        schedule(QString("为保证您能正常上网,每隔%1小时需重新打开APP哦~").arg(hours));
        UserDefaults::set(ReopenReminderKey, "");
    }
    if (limit.islimit && mayBeDue() && ZVCommonTool::isInHospital() && UQNetMangerTool::hasnet())
        UQNetMangerTool::addUserNotificeByTitle("因医院带宽资源有限，看视频需使用加速卡哦~");
}

} // namespace

void UQNetMangerTool::addNetUserNotice(Action done)
{
    if (!mayBeDue())
        return done();
    const auto answered = [done](const NetLimit& limit) {
        scheduleDue(limit);
        done();
    };
    HTTPRequest::get_NetisLimit({appLifetime(), answered}, {appLifetime(), done});
}

void UQNetMangerTool::addUserNotificeByTitle(const QString& text)
{
    schedule(text, {{"type", ReminderType::MyCard}});
    OncePerDay::setTodayIsShowPrompt(BandwidthHintDayKey);
}
