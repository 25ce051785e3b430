#pragma once

#include "models/QuestionRecords.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// The top row of a question's card: who asks, and the points on offer.
class UQQuestionsAndAnswersMainCellHeadView : public View {
public:
    explicit UQQuestionsAndAnswersMainCellHeadView(const Frame& frame);

    void updateByData(const UQQuestionsAndAnswersMainModel& question);
    void updateRewardIntegral(qint64 points);

private:
    ImageView* userIcon;
    Label* nickLabel;
    ImageView* scoreIcon;
    Label* scoreLabel;
};

/// The bottom row of a question's card: its tag, its time, whether it is solved, and how many have answered.
class UQQuestionsAndAnswersMainCellCenterView : public View {
public:
    explicit UQQuestionsAndAnswersMainCellCenterView(const Frame& frame);

    static QString getReplyCountStr(qint64 count);
    void updateByData(const UQQuestionsAndAnswersMainModel& question);

private:
    Label* tagLabel;
    View* lineLabel;
    Label* pubTimeLabel;
    Label* resolveLabel;
    Label* askCountLabel;
};

/// A question in a list, with its latest answer; each is cut to three lines.
class UQQuestionsAndAnswersMainCell : public View {
public:
    explicit UQQuestionsAndAnswersMainCell(const Frame& frame);

    static qreal heightForUQQuestionsAndAnswersMainCell(const UQQuestionsAndAnswersMainModel& question);
    void updateByData(const UQQuestionsAndAnswersMainModel& question);

private:
    View* backView;
    UQQuestionsAndAnswersMainCellHeadView* headView;
    Label* questionContentLabel;
    ImageView* hasPictag;
    Label* replyContentLabel;
    UQQuestionsAndAnswersMainCellCenterView* centerView;
};
