#pragma once

#include "api/frame/Callbacks.h"
#include "models/PushMessage.h"

/// The user's push messages and push settings.
namespace HTTPRequest {

void mssageListRequestUrl(OnRecords<PushRecord> success, OnError failure);
/// Hands on the whole granted reply, which counts the unread messages.
void mssageUnRadeListRequestUrl(OnReply success, OnError failure);
/// Marks one message as read.
void mssageRadeListRequestUrl(const QString& recordId, Action success, OnError failure);
void mssageDelRequestUrl(const QString& recordIds, Action success, OnError failure);
void userMyNewRead(Action success, OnError failure);
void read_new(Action success, OnError failure);

/// `isOpen` is "1" or "0"; `openType` is "0" for medical-service notices and "1" for daily recommendations.
void setPushStateIs_open(const QString& isOpen, const QString& openType, Action success, OnError failure);
void getUserPushState(OnRecord<PushState> success, OnError failure);

} // namespace HTTPRequest
