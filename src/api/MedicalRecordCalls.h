#pragma once

#include "Common/session/ZVMyFilingModel.h"
#include "api/frame/Callbacks.h"
#include "models/ReportRecords.h"

// Queue calls, reports, bills and patient records. An OnReply receives a granted reply's `result`.

namespace HTTPRequest {

void queueCall(const QString& name, const QString& cardNo, OnReply success, OnError failure);
void getQueueStatus(const QString& cardNo, const QString& department, OnReply success, OnError failure);

void getRecordListClinicNo(const QString& name, const QString& clinicNo,
                           OnRecords<ZVHealthMyreportModel> success, OnError failure);
void getMyRecordList(OnRecords<ZVHealthMyreportModel> success, OnError failure);
/// Asks the hospital for a patient's reports and reads them a little later. A refusal of either step reaches
/// failure.
void getRecordListName(const QString& cardNo, const QString& name, OnRecords<ZVHealthMyreportModel> success,
                       OnError failure);
void getRecordList2(const QString& name, const QString& cardNo, OnRecords<ZVHealthMyreportModel> success,
                    OnError failure);
void getIfHasNewRecord(OnReply success, OnError failure);
void getRecordItemDetail(const QString& itemNo, OnReply success, OnError failure);
void deleteRecords(const QString& reportIds, Action success, OnError failure);

void getIfHasNewBill(OnReply success, OnError failure);
void getMyBillList(int pageNo, int pageSize, OnRecords<ZVHospitalizedModel> success, OnError failure);
void getBillItemDetail(const QString& itemNo, OnReply success, OnError failure);
void deleteBills(const QString& billIds, Action success, OnError failure);

/// The user's patients.
void getHealThRecords(OnRecords<ZVMyFilingModel> success, OnError failure);
/// Success receives the new patient.
void createHealthRecords(const QString& name, const QString& cardNo, const QString& idNo,
                         const QString& phone, const QString& sex, const QString& address,
                         OnRecord<ZVMyFilingModel> success, OnError failure);
void changeHealthRecords(const QString& id, const QString& name, const QString& cardNo, const QString& idNo,
                         const QString& phone, const QString& sex, const QString& address, Action success,
                         OnError failure);

} // namespace HTTPRequest
