#pragma once

#include "api/frame/Callbacks.h"

/// Discussion topics, their comments and votes.
namespace HTTPRequest {

void getTopicListPageSize(int pageSize, int id, int slide, OnList success, OnError failure);
/// Hands on `result`, or an empty object when there is none.
void getTopicDetailWithID(const QString& topicId, OnReply success, OnError failure);
void commentListOfTopicWithId(const QString& topicId, int pageSize, int commentId, const QString& slide,
                              OnList success, OnError failure);
void myJoinTopicPageSize(int pageSize, int id, int slide, OnList success, OnError failure);

// Success receives the whole reply, once it is granted.

void voteWithId(int topicId, int optionId, OnReply success, OnError failure);
void submitUserCommentWithID(const QString& topicId, const QString& comment, OnReply success,
                             OnError failure);

} // namespace HTTPRequest
