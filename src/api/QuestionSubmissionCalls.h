#pragma once

#include "api/frame/Callbacks.h"

/// Asking a question: its pictures are uploaded first, then it is submitted with their addresses.
namespace HTTPRequest {

/// Hands on `result`, the picture's address.
void uploadhelpTalkImg(const QByteArray& jpeg, OnReply success, OnError failure);
/// `hideId` is "1" for an anonymous question. Hands on the whole reply, once it is granted.
void helpTalk_submit(const QStringList& pictureAddresses, const QString& content, const QString& topicId,
                     const QString& hideId, const QString& rewardScore, OnReply success, OnError failure);

} // namespace HTTPRequest
