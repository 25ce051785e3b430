#pragma once

#include "api/frame/Callbacks.h"
#include "models/QuestionRecords.h"

/// Asking a question: its pictures are uploaded first, then it is submitted with their addresses.
namespace HTTPRequest {

/// Hands on the picture's address, or an empty text when `result` is none.
void uploadhelpTalkImg(const QByteArray& jpeg, OnText success, OnError failure);
/// `hideId` is "1" for an anonymous question. Hands on the question as published.
void helpTalk_submit(const QStringList& pictureAddresses, const QString& content, const QString& topicId,
                     const QString& hideId, const QString& rewardScore,
                     OnRecord<UQQuestionsAndAnswersMainModel> success, OnError failure);

} // namespace HTTPRequest
