#pragma once

#include "api/frame/Callbacks.h"
#include "models/SharePhoneModel.h"

/// The in-patient speed-up service and the phone numbers that share it.
namespace HTTPRequest {

/// Whether the service is offered at the current access point.
void getIfSpeedBillOpen(OnFlag success, OnError failure);
void speedBillOpen(Action success, OnError failure);
void speedBillClose(Action success, OnError failure);
void speedBillUserList(OnRecords<SharePhoneModel> success, OnError failure);
void speedBillUserAdd(const QString& phone, Action success, OnError failure);
void speedBillUserDel(const QString& phone, Action success, OnError failure);

} // namespace HTTPRequest
