#pragma once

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
};

/// UQQuestionsAndAnswersAddVC.
struct AskQuestion {
    /// The id of the posted question.
    Callback<const QString&> pubSuccessBlock;
};

/// UQQuestionsAndAnswersMineMainVC: the user's own questions and answers.
struct MyQuestions {};

/// UQQuestionsAndAnswersReplyMeVC.
struct AnswersToMe {};

/// UQQARankingVC: the community's experts, to follow.
struct AnswererRanking {};

} // namespace routes
