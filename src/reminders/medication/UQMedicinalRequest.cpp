#include "reminders/medication/UQMedicinalRequest.h"

#include "Common/Notifications.h"
#include "Common/crypto/Digests.h"
#include "Common/session/ZVUser_Info.h"
#include "api/frame/Call.h"
#include "platform/core/Clock.h"
#include "reminders/notifications/UQLocalNotificationManager.h"

using namespace api;

namespace {

constexpr int SignedTokenLength = 4;

/// Numbers the list requests, so that one that was overtaken cannot bring back a plan that has gone.
struct ListOrder {
    int asked = 0;
    int outdated = 0;
};

Call medicationCall(Effect effect, const QString& file, const Fields& query = {})
{
    return get(effect, Base::Hospital, "medicationremind/" + file, query)
        .refusal(serverMessageOrFault)
        .textCodeOnly();
}

} // namespace

namespace UQMedicinalRequest {

void getMedicinalInfoByCode(const QString& code, OnRecord<UQDrugLookup> success, OnError failure)
{
    const QString key = configuredKey("drug_lookup_sign");
    if (key.isEmpty()) {
        const auto fail = [failure] { failure(RequestError::refusal("暂时无法查询药品")); };
        return Clock::after(0ms, {appLifetime(), fail});
    }

    const QString timestamp = QString::number(Clock::now().toSecsSinceEpoch());
    const QString token = ZVUser_Info::getUserInfo().my_token;
    const QString tokenStart = token.size() > SignedTokenLength ? token.left(SignedTokenLength) : QString();
    medicationCall(
        Read, "getDrugNameByCode.json",
        {{"code", code}, {"timestamp", timestamp}, {"sign", md5HexDigest(key + timestamp + tokenStart)}})
        .record(success, failure);
}

void getAllFrequencyWithCompletion(Callback<const QList<UQMRFrequencyModel>&> success, OnError failure)
{
    medicationCall(Read, "getAllFrequency.json").records(success, failure);
}

void saveRemindPlanByRemindID(int remindId, const UQMedicinalModel& plan, Action success, OnError failure)
{
    const UQMRFrequencyModel frequency = plan.frequencyModel.value_or(UQMRFrequencyModel());
    Fields query{
        {"drugname", plan.drugName}, {"frequencyid", frequency.ID}, {"timing", frequency.timings.join(',')},
        {"enddate", plan.endDate},   {"hasring", plan.hasRing},     {"hasshake", plan.hasShake},
        {"drugcode", plan.drugCode}};
    if (remindId != 0)
        query.append({"id", remindId});
    medicationCall(Change, "saveRemindPlan.json", query).done(success, failure);
}

void getRemindDetailByRemindID(int remindId, Callback<const UQMedicinalModel&> success, OnError failure)
{
    medicationCall(Read, "getRemindDetail.json", {{"id", remindId}}).record(success, failure);
}

void deleteRemindPlanByRemindID(int remindId, Action success, OnError failure)
{
    const auto deleted = [success] {
        shared<ListOrder>().outdated = shared<ListOrder>().asked;
        success();
    };
    medicationCall(Change, "delRemindPlan.json", {{"id", remindId}}).done({appLifetime(), deleted}, failure);
}

void getRemindListWithCompletion(OnRecords<UQMedicinalModel> success, OnError failure)
{
    const auto listed = [success, number = ++shared<ListOrder>().asked,
                         user = ZVUser_Info::getUserInfo().my_User_id](const QList<UQMedicinalModel>& plans) {
        // A list that arrives after its user has left must not ring for the next one.
        if (auto& order = shared<ListOrder>(); number > order.outdated && ZVUser_Info::isMySelf(user)) {
            order.outdated = number;
            shared<UQLocalNotificationManager>().scheduleLocalNotificationForMedicationRemindWithDatas(plans);
        }
        success(plans);
    };
    medicationCall(Read, "getRemindList.json").records<UQMedicinalModel>({appLifetime(), listed}, failure);
}

void punchCardByID(int doseId, const QDateTime& time, Action success, OnError failure)
{
    const auto punched = [doseId, success] {
        Notifications::MedicationRemindSigned.post(doseId);
        success();
    };
    medicationCall(Change, "punchCard.json", {{"id", doseId}, {"timing", time.toString("yyyyMMddHHmmss")}})
        .done({appLifetime(), punched}, failure);
}

void getPunchRecordByRemindID(int remindId, std::optional<QDate> month,
                              OnRecords<UQMedicinalPunchDay> success, OnError failure)
{
    Fields query{{"id", remindId}};
    if (month)
        query.append({"month", month->toString("yyyyMM")});
    medicationCall(Read, "getPunchRecord.json", query).records("monthPunch", success, failure);
}

} // namespace UQMedicinalRequest
