#pragma once

#include "api/frame/Callbacks.h"
#include "models/QuestionRecords.h"

/// The question tags of the run: the server's last list, kept in the local data cache for the next run, so
/// that pages have tags before the server answers, or when it does not.
namespace QuestionTags {

/// The tags held: this run's last list, or else the one kept from an earlier run; empty when neither came.
QList<UQQuestionsAndAnswersTagModel> tagsArray();
/// Holds the kept list until the server answers.
void loadTags();
/// Asks the server. A granted reply is held and kept, even once the asker has gone; then `success` hears its
/// tags. A refusal or a failed exchange changes nothing.
void requestTags(OnRecords<UQQuestionsAndAnswersTagModel> success, OnError failure);

} // namespace QuestionTags
