#pragma once

#include "models/QuestionRecords.h"
#include "routes/Routes.h"

namespace routes {

/// UQQuestionsAndAnswersMainVC.
struct Questions {
    /// The statistics' code for where the page was opened from.
    QString clickFrom;
};

/// UQQuestionsAndAnswersDetailVC.
struct Question {
    QString id;
    QString clickFrom;
    /// Shows the button that leads to all questions.
    bool showRightMoreBtn = false;
    /// 1 from the user's own lists.
    int source = 0;
    /// The reply that a message was about; 0 for none.
    qint64 replyId = 0;
    /// The last answer that the asker had seen, so that the new ones come first; empty for all.
    QString last_reply_id;
};

/// UQQuestionsAndAnswersAddVC.
struct AskQuestion {
    /// The question just published, with the tag that it was filed under.
    Callback<const UQQuestionsAndAnswersMainModel&> pubSuccessBlock;
};

/// UQQuestionsAndAnswersMineMainVC: the user's own questions and answers.
struct MyQuestions {};

/// UQQACommentVC: today's recommended questions.
struct TodaysQuestions {};

/// UQQuestionsAndAnswersReplyMeVC.
struct AnswersToMe {};

/// UQQARankingVC: the community's experts, to follow.
struct AnswererRanking {};

} // namespace routes
