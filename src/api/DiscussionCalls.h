#pragma once

#include "api/frame/Callbacks.h"
#include "models/DiscussionRecords.h"

/// Discussion topics, their comments and votes.
namespace HTTPRequest {

void getTopicListPageSize(int pageSize, int id, int slide, OnRecords<UQTopicModel> success, OnError failure);
/// An empty topic when `result` is none.
void getTopicDetailWithID(const QString& topicId, OnRecord<UQTopicModel> success, OnError failure);
void commentListOfTopicWithId(const QString& topicId, int pageSize, int commentId, const QString& slide,
                              OnRecords<UQCommentModel> success, OnError failure);
void myJoinTopicPageSize(int pageSize, int id, int slide, OnRecords<UQTopicModel> success, OnError failure);

void voteWithId(int topicId, int optionId, Action success, OnError failure);
void submitUserCommentWithID(const QString& topicId, const QString& comment, Action success, OnError failure);

} // namespace HTTPRequest
