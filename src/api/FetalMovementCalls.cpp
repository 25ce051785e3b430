#include "api/FetalMovementCalls.h"

#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Reminders.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

constexpr qint64 CountingSeconds = 3600;

Call toolCall(Effect effect, const QString& file, const Fields& query = {})
{
    return get(effect, Base::Main, "htools/" + file, query).refusal(serverMessageOrFault);
}

} // namespace

namespace UQFMRequest {

void saveFetalMovementRecordWithCount(int count, const QDateTime& startTime, Action success, OnError failure)
{
    const qint64 start = startTime.toSecsSinceEpoch();
    toolCall(Change, "saveFetalMovementRecord.json",
             {{"starttime", start}, {"endtime", start + CountingSeconds}, {"count", count}})
        .done(success, failure);
}

void getFetalMovementRecordWithPageSize(int pageSize, int pageNo,
                                        Callback<const QList<UQFetalMovementModel>&> success, OnError failure)
{
    const auto granted = [success, failure](const QJsonValue& result) {
        if (!result.isArray())
            return failure(unreadable(RequestError::refusal(ServerFault)));
        success(recordsFrom<UQFetalMovementModel>(result));
    };
    toolCall(Read, "findFetalMovementRecord.json", {{"pageNo", pageNo}, {"pageSize", pageSize}})
        .result({appLifetime(), granted}, failure);
}

void getFetalMovementRemindWithCompletion(Callback<const UQFMRemindModel&> success, OnError failure)
{
    const auto granted = [success, user = ZVUser_Info::getUserInfo().my_User_id](const QJsonValue& result) {
        const auto settings = UQFMRemindModel::from(result);
        // Settings that arrive after their user has left must not ring for the next one.
        if (ZVUser_Info::isMySelf(user))
            shell::reminders().scheduleLocalNotificationForFetalMovementWithData(settings);
        success(settings);
    };
    toolCall(Read, "findFetalMovementRemind.json").result({appLifetime(), granted}, failure);
}

void modifyFetalMovementRemind(const UQFMRemindModel& settings, Action success, OnError failure)
{
    toolCall(Change, "modifyFetalMovementRemind.json",
             {{"id", settings.Id}, {"isopen", settings.status}, {"remindTime", settings.times.join(',')}})
        .done(success, failure);
}

void getYuMaQuanIdWithCompletion(Callback<qint64> success, OnError failure)
{
    toolCall(Read, "getYuMaQuanId.json").read(longOf, success, failure);
}

} // namespace UQFMRequest
