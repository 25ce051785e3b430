#include "reminders/notifications/UQLocalNotificationManager.h"

#include "Common/session/ZVUser_Info.h"
#include "api/ExaminationCalls.h"
#include "api/FetalMovementCalls.h"
#include "api/RecoveryPlanCalls.h"
#include "platform/core/Clock.h"
#include "platform/core/UserDefaults.h"
#include "platform/device/LifeCycle.h"
#include "platform/device/LocalNotifications.h"
#include "reminders/medication/UQMedicinalRequest.h"
#include "reminders/notifications/DoseSchedule.h"
#include "reminders/notifications/ReminderPayloadRecord.h"
#include "routes/CardsRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PlansRoutes.h"
#include "routes/RecordsRoutes.h"
#include "routes/RemindersRoutes.h"
#include "routes/ToolsRoutes.h"
#include "services/LoginGate.h"

namespace {

constexpr char FirstLaunchKey[] = "UQLocalNotificationManagerFirstDidLaunching";
constexpr int PlanReminderHour = 8;
constexpr Duration RenewalInterval = std::chrono::days(1);

/// In one step, so that a kill leaves either the old notifications or the new.
void replace(const QString& type, const QList<LocalNotification>& notifications)
{
    QList<LocalNotification> others = LocalNotifications::scheduled();
    others.removeIf([&](const LocalNotification& each) {
        return ReminderPayloadRecord::from(each.userInfo).type == type;
    });
    LocalNotifications::setScheduled(others + notifications);
}

/// Today at this time if that is still to come, and otherwise tomorrow.
QDateTime nextOccurrence(QTime time)
{
    const QDateTime today(Clock::today(), time);
    return today > Clock::now() ? today : QDateTime(today.date().addDays(1), time);
}

std::optional<LocalNotification> examinationNotification(const UQExamineRemindModel& reminder)
{
    if (!reminder.isOpen || !reminder.remindTime.isValid() || reminder.remindTime <= Clock::now())
        return std::nullopt;
    return LocalNotification{.fireDate = reminder.remindTime,
                             .alertBody = "您今天需要去医院进行检查，记得安排好时间哦。",
                             .userInfo = {{"type", ReminderType::Examine},
                                          {"name", reminder.name},
                                          {"id", reminder.ID},
                                          {"projectId", reminder.projectId},
                                          {"timing", reminder.remindTime.toString("HH:mm")}}};
}

LocalNotification doseNotification(const DoseFire& dose)
{
    return {.fireDate = dose.moment,
            .alertBody = dose.isLast ? QString("已到计划用药时间，点我继续用药~")
                                     : dose.timing + "到了，可以用药啦！点我打卡赢积分~",
            .userInfo = {{"type", ReminderType::Medication},
                         {"timing", dose.timing},
                         {"isLast", int(dose.isLast)},
                         {"hasRing", int(dose.hasRing)},
                         {"hasShake", int(dose.hasShake)}}};
}

template <class Route>
void pushOnceLoggedIn(bool animated)
{
    PublicConfig::authenticateRun({appLifetime(), [animated] { routes::push(Route{}, nullptr, animated); }},
                                  Action());
}

} // namespace

UQLocalNotificationManager::UQLocalNotificationManager()
{
    // Fetching the list is what schedules the plans; a failed fetch keeps what was scheduled.
    renewal.repeat(RenewalInterval, {appLifetime(), [] {
                                         if (ZVUser_Info::hasLogin())
                                             UQMedicinalRequest::getRemindListWithCompletion({}, {});
                                     }});
    Device::ClockChanged.observe({&life, [this] { clockChanged(); }});
}

void UQLocalNotificationManager::clockChanged()
{
    const QDateTime now = Clock::now();
    const bool wentBack = latestSeen.isValid() && now < latestSeen;
    const bool passedTheDoses = keptUntil.isValid() && now >= keptUntil;
    latestSeen = now;
    if (wentBack || passedTheDoses) {
        keptUntil = {};
        scheduleLocalNotificationWhenLogin();
    }
}

void UQLocalNotificationManager::cancelAllNotificationWhenFirstDidLaunching()
{
    if (UserDefaults::contains(FirstLaunchKey))
        return;
    LocalNotifications::setScheduled({});
    UserDefaults::set(FirstLaunchKey, false);
}

void UQLocalNotificationManager::cancelAllNotificationWhenLogout()
{
    using namespace ReminderType;
    for (const char* type : {Examine, RecoveredPlan, Medication, FetalMovement})
        cancelAllNotificationForType(type);
}

void UQLocalNotificationManager::cancelAllNotificationForType(const QString& type)
{
    replace(type, {});
}

void UQLocalNotificationManager::scheduleLocalNotificationForExamineWithData(
    const UQExamineRemindModel& reminder)
{
    if (const auto notification = examinationNotification(reminder))
        LocalNotifications::schedule(*notification);
}

void UQLocalNotificationManager::scheduleLocalNotificationForExamineWithDatas(
    const QList<UQExamineRemindModel>& reminders)
{
    QList<LocalNotification> notifications;
    for (const UQExamineRemindModel& reminder : reminders)
        if (const auto notification = examinationNotification(reminder))
            notifications << *notification;
    replace(ReminderType::Examine, notifications);
}

void UQLocalNotificationManager::scheduleLocalNotificationForRecoveredPlanWithCreateDate(QDate start)
{
    const QTime time(PlanReminderHour, 0);
    replace(ReminderType::RecoveredPlan,
            {{.fireDate = start > Clock::today() ? QDateTime(start, time) : nextOccurrence(time),
              .repeatsDaily = true,
              .alertBody = "小Quorin护士给您递上了今天的住院计划单，快打开看看吧。",
              .userInfo = {{"type", ReminderType::RecoveredPlan}}}});
}

void UQLocalNotificationManager::scheduleLocalNotificationForFetalMovementWithData(
    const UQFMRemindModel& settings)
{
    QList<LocalNotification> notifications;
    for (int slot = 0; slot < UQFMRemindModel::remindCount; ++slot) {
        const QString timing = settings.timeAtIndex(slot);
        const QDateTime moment = doseMoment(Clock::today(), timing);
        if (settings.statusAtIndex(slot) && moment.isValid())
            notifications.append({.fireDate = nextOccurrence(moment.time()),
                                  .repeatsDaily = true,
                                  .alertBody = "孕妈妈，又到了“数胎动”的时间咯。",
                                  .userInfo = {{"type", ReminderType::FetalMovement}, {"timing", timing}}});
    }
    replace(ReminderType::FetalMovement, notifications);
}

void UQLocalNotificationManager::scheduleLocalNotificationForMedicationRemindWithDatas(
    const QList<UQMedicinalModel>& plans)
{
    latestSeen = Clock::now();
    QList<LocalNotification> notifications;
    for (const DoseFire& dose : comingDoses(plans, Clock::now()))
        notifications << doseNotification(dose);
    keptUntil = notifications.isEmpty() ? QDateTime() : notifications.last().fireDate;
    replace(ReminderType::Medication, notifications);
}

void UQLocalNotificationManager::scheduleLocalNotificationWhenLogin()
{
    if (!ZVUser_Info::hasLogin())
        return;
    scheduleLocalNotificationForRecoveredPlanWhenLogin();
    // Each of these schedules its own kind from the answer.
    UQMLRequest::getExamineRemindListWithCompletion({}, {});
    UQMedicinalRequest::getRemindListWithCompletion({}, {});
    UQFMRequest::getFetalMovementRemindWithCompletion({}, {});
}

void UQLocalNotificationManager::scheduleLocalNotificationForRecoveredPlanWhenLogin()
{
    const QString user = ZVUser_Info::getUserInfo().my_User_id;
    const auto answered = [this, user](const UQRecoveredPlanDailyPlanModel& day) {
        if (!ZVUser_Info::isMySelf(user))
            return;
        if (day.totalDays < 1)
            return cancelAllNotificationForType(ReminderType::RecoveredPlan);
        scheduleLocalNotificationForRecoveredPlanWithCreateDate(day.date);
    };
    // Only the server's own word ends the reminder; a network failure says nothing about the plan.
    const auto failed = [this, user](const RequestError& error) {
        if (ZVUser_Info::isMySelf(user) && error.isAnswer())
            cancelAllNotificationForType(ReminderType::RecoveredPlan);
    };
    UQRecoveredPlanRequest::getTodayTaskWithDayDiff(std::nullopt, {appLifetime(), answered},
                                                    {appLifetime(), failed});
}

void UQLocalNotificationManager::getRemindList(Callback<const QList<UQMedicinalModel>&> success,
                                               OnError failure)
{
    UQMedicinalRequest::getRemindListWithCompletion(success, failure);
}

void UQLocalNotificationManager::handleLocalNotificationWithUserInfo(const QJsonObject& userInfo)
{
    const auto payload = ReminderPayloadRecord::from(userInfo);
    const QString& type = payload.type;
    if (type == ReminderType::Feedback) {
        routes::push(routes::Feedback{});
    } else if (type == ReminderType::Shop) {
        routes::push(routes::Shop{});
    } else if (type == ReminderType::RecoveredPlan) {
        routes::push(routes::RunningPlan{});
    } else if (type == ReminderType::Examine) {
        routes::push(routes::ExaminationDetail{payload.projectId});
    } else if (type == ReminderType::Medication) {
        if (!routes::isOnTop<routes::MedicationReminders>())
            routes::push(routes::MedicationReminders{});
    } else if (type == ReminderType::FetalMovement) {
        if (!routes::find<routes::FetalMovement>())
            pushOnceLoggedIn<routes::FetalMovement>(true);
    } else if (type == ReminderType::MyCard) {
        cancelAllNotificationForType(ReminderType::MyCard);
        pushOnceLoggedIn<routes::SpeedCards>(ZVUser_Info::hasLogin());
    }
}
