#pragma once

#include "api/frame/Callbacks.h"

/// The in-patient speed-up service and the phone numbers that share it. Every reply is handed on untested.
namespace HTTPRequest {

/// Whether the service is offered at the current access point.
void getIfSpeedBillOpen(OnReply success, OnError failure);
void speedBillOpen(OnReply success, OnError failure);
void speedBillClose(OnReply success, OnError failure);
void speedBillUserList(OnReply success, OnError failure);
void speedBillUserAdd(const QString& phone, OnReply success, OnError failure);
void speedBillUserDel(const QString& phone, OnReply success, OnError failure);

} // namespace HTTPRequest
