#include "api/MedicalRecordCalls.h"

#include "api/frame/Call.h"
#include "platform/core/Clock.h"

using namespace api;

namespace {

constexpr Duration timeToGatherReports = 3s;

} // namespace

void HTTPRequest::queueCall(const QString& name, const QString& cardNo, OnReply success, OnError failure)
{
    get(Change, Base::Hospital, "queueCall.html",
        {{"name", name},
         {"card_no", cardNo},
         common::sn,
         common::deviceId,
         {"jPushid", Current::PushId},
         common::platformOs})
        .result(success, failure);
}

void HTTPRequest::getQueueStatus(const QString& cardNo, const QString& department, OnReply success,
                                 OnError failure)
{
    get(Read, Base::Hospital, "getQueueStatus.html",
        {{"card_no", cardNo}, {"department", department}, common::sn})
        .result(success, failure);
}

void HTTPRequest::getRecordListClinicNo(const QString& name, const QString& clinicNo,
                                        OnRecords<ZVHealthMyreportModel> success, OnError failure)
{
    get(Read, Base::Hospital, "getRecordList.html", {{"name", name}, {"clinicNo", clinicNo}})
        .records(success, failure);
}

void HTTPRequest::getMyRecordList(OnRecords<ZVHealthMyreportModel> success, OnError failure)
{
    get(Read, Base::Hospital, "getRecordList.html", {common::user}).records(success, failure);
}

void HTTPRequest::getRecordListName(const QString& cardNo, const QString& name,
                                    OnRecords<ZVHealthMyreportModel> success, OnError failure)
{
    const Action readList{appLifetime(), [=] { getRecordList2(name, cardNo, success, failure); }};
    const Action notified{appLifetime(), [readList] { Clock::after(timeToGatherReports, readList); }};
    get(Change, Base::Hospital, "notifyGetRecord.html", {{"card_no", cardNo}, {"name", name}})
        .done(notified, failure);
}

void HTTPRequest::getRecordList2(const QString& name, const QString& cardNo,
                                 OnRecords<ZVHealthMyreportModel> success, OnError failure)
{
    get(Read, Base::Hospital, "getRecordList2.html", {{"name", name}, {"card_no", cardNo}})
        .records(success, failure);
}

void HTTPRequest::getIfHasNewRecord(OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "getIfHasNewRecord.html", {common::user}).result(success, failure);
}

void HTTPRequest::getRecordItemDetail(const QString& itemNo, OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "getRecordItemDetail.html", {{"itemNo", itemNo}}).result(success, failure);
}

void HTTPRequest::deleteRecords(const QString& reportIds, Action success, OnError failure)
{
    get(Change, Base::Hospital, "delRecords.html", {common::user, {"reportIds", reportIds}})
        .done(success, failure);
}

void HTTPRequest::getIfHasNewBill(OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "getIfHasNewBill.html", {common::user}).result(success, failure);
}

void HTTPRequest::getMyBillList(int pageNo, int pageSize, OnRecords<ZVHospitalizedModel> success,
                                OnError failure)
{
    get(Read, Base::Hospital, "getBillList.html?&",
        {{"pageNo", pageNo}, {"pageSize", pageSize}, common::user})
        .records(success, failure);
}

void HTTPRequest::getBillItemDetail(const QString& itemNo, OnReply success, OnError failure)
{
    get(Read, Base::Hospital, "getBillItemDetail.html", {{"itemNo", itemNo}}).result(success, failure);
}

void HTTPRequest::deleteBills(const QString& billIds, Action success, OnError failure)
{
    get(Change, Base::Hospital, "delBills.html", {common::user, {"billIds", billIds}}).done(success, failure);
}

void HTTPRequest::getHealThRecords(OnRecords<ZVMyFilingModel> success, OnError failure)
{
    get(Read, Base::Hospital, "listHealthRecords.html", {common::user}).records(success, failure);
}

void HTTPRequest::createHealthRecords(const QString& name, const QString& cardNo, const QString& idNo,
                                      const QString& phone, const QString& sex, const QString& address,
                                      OnRecord<ZVMyFilingModel> success, OnError failure)
{
    get(Change, Base::Hospital, "createHealthRecords.html?&",
        {common::user,
         common::sn,
         {"name", name},
         {"card_no", cardNo},
         {"id_no", idNo},
         {"sex", sex},
         {"phone", phone},
         {"address", address}})
        .record(success, failure);
}

void HTTPRequest::changeHealthRecords(const QString& id, const QString& name, const QString& cardNo,
                                      const QString& idNo, const QString& phone, const QString& sex,
                                      const QString& address, Action success, OnError failure)
{
    get(Change, Base::Hospital, "changeHealthRecords.html",
        {common::user,
         common::sn,
         {"id", id},
         {"name", name},
         {"card_no", cardNo},
         {"id_no", idNo},
         {"sex", sex},
         {"phone", phone},
         {"address", address}})
        .done(success, failure);
}
