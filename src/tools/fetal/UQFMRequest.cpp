#include "tools/fetal/UQFMRequest.h"

#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Reminders.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

constexpr qint64 CountingSeconds = 3600;

Call toolCall(const QString& file, const Fields& query = {})
{
    return get(Base::Main, "htools/" + file, query).refusal(serverMessageOrFault);
}

} // namespace

namespace UQFMRequest {

void saveFetalMovementRecordWithCount(int count, const QDateTime& startTime, Completion<> completion)
{
    const qint64 start = startTime.toSecsSinceEpoch();
    toolCall("saveFetalMovementRecord.json",
             {{"starttime", start}, {"endtime", start + CountingSeconds}, {"count", count}})
        .done(succeeding(completion), failing(completion));
}

void getFetalMovementRecordWithPageSize(int pageSize, int pageNo,
                                        Completion<const QList<UQFetalMovementModel>&> completion)
{
    const auto granted = [completion](const QJsonValue& result) {
        if (!result.isArray())
            return completion(RequestError::refusal(ServerFault), {});
        completion(std::nullopt, recordsFrom<UQFetalMovementModel>(result));
    };
    toolCall("findFetalMovementRecord.json", {{"pageNo", pageNo}, {"pageSize", pageSize}})
        .result({appLifetime(), granted}, failing(completion));
}

void getFetalMovementRemindWithCompletion(Completion<const UQFMRemindModel&> completion)
{
    const auto granted = [completion,
                          user = ZVUser_Info::getUserInfo().my_User_id](const QJsonValue& result) {
        const auto settings = UQFMRemindModel::from(result);
        // Settings that arrive after their user has left must not ring for the next one.
        if (ZVUser_Info::isMySelf(user))
            shell::reminders().scheduleLocalNotificationForFetalMovementWithData(settings);
        completion(std::nullopt, settings);
    };
    toolCall("findFetalMovementRemind.json").result({appLifetime(), granted}, failing(completion));
}

void modifyFetalMovementRemind(const UQFMRemindModel& settings, Completion<> completion)
{
    toolCall("modifyFetalMovementRemind.json",
             {{"id", settings.Id}, {"isopen", settings.status}, {"remindTime", settings.times.join(',')}})
        .done(succeeding(completion), failing(completion));
}

void getYuMaQuanIdWithCompletion(Completion<qint64> completion)
{
    toolCall("getYuMaQuanId.json").read(longOf, succeeding(completion), failing(completion));
}

} // namespace UQFMRequest
