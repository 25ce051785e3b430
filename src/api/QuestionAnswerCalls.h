#pragma once

#include "api/frame/Callbacks.h"
#include "models/AnswererRankingRecords.h"
#include "models/QuestionDetailRecords.h"
#include "models/QuestionRecords.h"
#include "models/UQMyQuestionsModel.h"

// Questions and answers. Lists page from an anchor: the id of a row already shown.

namespace UQHTTPRequest {

void getHelpTalk_listById(const QString& anchorId, const QString& topicId, const QString& type,
                          const QString& pageSize, const QString& slide, const QString& word,
                          OnRecords<UQQuestionsAndAnswersMainModel> success, OnError failure);
/// A question with a page of its answers; a refusal carries the server's code.
void gettalk_InfoDetail(const QString& anchorId, const QString& questionId, const QString& pageSize,
                        const QString& slide, const QString& source, const QString& replyId,
                        OnRecord<UQQuestionsAndAnswersDetailModel> success, OnError failure);
/// Success receives the new answer, once it is granted; it finishes the daily task.
void reply_submit(const QString& questionId, const QString& replyId, const QString& comment,
                  const QString& source, OnRecord<UQQAReplyModel> success, OnError failure);
void get_my_questions_id(const QString& anchorId, int pageSize, int slide,
                         OnRecords<UQMyQuestionsModel> success, OnError failure);
/// Finds an answer useful.
void answerReplyLikeReply_id(const QString& replyId, Action success, OnError failure);
void reply_meById(const QString& anchorId, const QString& type, const QString& slide, const QString& pageSize,
                  OnRecords<UQQAReplyModel> success, OnError failure);
/// Adopts a reply.
void reply_rewardById(const QString& questionId, const QString& replyId, Action success, OnError failure);
/// The questions on the home page, kept as CacheKey::HomeQuestions.
void talk_list_homeSuccess(OnRecords<UQQATalkListHomeModel> success, OnError failure);
/// The question tags. A granted reply is kept whole as CacheKey::QuestionTags, even once the caller has gone.
void getQuestionTags(OnRecords<UQQuestionsAndAnswersTagModel> success, OnError failure);
void helpTalkQADeleteByTitleId(const QString& questionId, Action success, OnError failure);

void getHelpTalkmy_redSuccess(OnFlag success, OnError failure);
void getmy_ask_redSuccess(OnFlag success, OnError failure);
void getreply_me_redSuccess(OnFlag success, OnError failure);

} // namespace UQHTTPRequest

// Questions and answers that page by number.
namespace UQQARequest {

/// The recommended questions.
void getQASuggestListPageSize(int pageSize, int pageNo, OnRecords<UQQuestionsAndAnswersMainModel> success,
                              OnError failure);
/// The answerers' ranking.
void getQARankListByPageSize(int pageSize, int pageNo, OnRecords<UQQARankingModel> success, OnError failure);
/// The hot questions of the circles.
void getQAHotListPageSize(int pageSize, OnRecords<UQQAHotModel> success, OnError failure);
/// Today's recommended questions.
void getQATodayAskSuccess(OnRecords<UQQuestionsAndAnswersDetailModel> success, OnError failure);
/// The answers and replies that others gave the user.
void getMessage_talk_replyPageNo(int pageNo, int pageSize, OnRecords<UQQAReplyModel> success,
                                 OnError failure);

} // namespace UQQARequest
