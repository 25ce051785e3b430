#pragma once

#include "api/frame/Callbacks.h"
#include "models/UQQuestionModel.h"

/// Feedback and the list of common problems.
namespace HTTPRequest {

/// The link man is sent only with a problem id.
void proposalWithContent(const QString& content, const QString& contact, const QString& linkMan,
                         const QString& problemId, const QString& networkEnvironment, const QString& feedType,
                         Action success, OnError failure);
/// A page of the problems.
void suggestProblemList(int pageNo, int pageSize, OnRecords<UQQuestionModel> success, OnError failure);
/// Counts a tap on a common problem.
void suggestProblemClick(const QString& problemId, Action success, OnError failure);

} // namespace HTTPRequest
