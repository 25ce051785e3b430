#pragma once

#include "models/QuestionDetailRecords.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// The answers that the user has written, fifteen at a time, each opening its question.
class UQQuestionsAndAnswersMyAskView : public ZVViewWithPullRefresh {
public:
    explicit UQQuestionsAndAnswersMyAskView(const Frame& frame);

    void refreshView();
    bool hasData() const { return !answers.items().isEmpty(); }
    const QList<UQQAReplyModel>& arrayData() const { return answers.items(); }

private:
    void request(const PageLoad<UQQAReplyModel>& page);
    void open(RowIndex index);
    void deleteQA(const QStringList& ids);

    PagedList<UQQAReplyModel> answers;
};

/// One answer of the user's: its text, when it was written and whether its question is solved.
class UQQAMyAskCell : public View {
public:
    explicit UQQAMyAskCell(const Frame& frame);

    static qreal heightForCell(const UQQAReplyModel& answer);
    void updateByData(const UQQAReplyModel& answer);

private:
    View* backView;
    Label* commentLabel;
    View* bottom;
    Label* timeLabel;
    Label* statusLabel;
};
