#pragma once

#include "models/QuestionDetailRecords.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// One answer to a question: who gave it and when, its useful mark with the count, the button that adopts
/// or rewards it (or the mark that it was), and its text. Actions name the answer by its id, which stays
/// true however the rows move.
class UQQuestionsAndAnswersDetailCell : public View {
public:
    explicit UQQuestionsAndAnswersDetailCell(const Frame& frame);

    static qreal heightForUQQuestionsAndAnswersMainCell(const UQQAReplyModel& answer);

    /// `reward_score` and `reward_status` are the question's.
    void updateByData(const UQQAReplyModel& answer, qint64 reward_score, bool reward_status);

    Callback<const QString&> likeClick;
    /// After the user has confirmed.
    Callback<const QString&> rewardClick;

private:
    void updateDcBtn(const UQQAReplyModel& answer, qint64 reward_score, bool reward_status);
    void rewardClickSure();

    enum class Kind { Reward = 1, Adopt = 2 };

    QString answerId;
    Kind type = Kind::Adopt;
    ImageView* imv;
    Label* nickLabel;
    Label* timeLabel;
    Button* dcBtn;
    Button* likeBtn;
    Label* likeCountLabel;
    Label* contentLabel;
    View* lineView;
};
