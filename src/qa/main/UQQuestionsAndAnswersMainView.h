#pragma once

#include "models/QuestionRecords.h"
#include "ui/lists/PagedList.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// The questions of one tab, page by page, with the "我要提问" bar under them.
class UQQuestionsAndAnswersMainView : public ZVViewWithPullRefresh {
public:
    static constexpr qreal AskBarHeight = 50;

    // The kinds of list that the server gives; a tag's list has none.
    static inline const QString Latest = "1";
    static inline const QString Rewarded = "2";
    static inline const QString Waiting = "3";
    static inline const QString Recommended = "4";

    explicit UQQuestionsAndAnswersMainView(const Frame& frame);

    /// Which list to show; refreshView() loads it.
    QString type;
    QString topic_id;

    /// Starts over under the loading overlay, at the top. A load of the list shown before is dropped.
    void refreshView();
    void insertDataToArray(const UQQuestionsAndAnswersMainModel& question);
    bool hasData() const { return !questions.isEmpty(); }
    const QList<UQQuestionsAndAnswersMainModel>& arrayData() const { return questions.items(); }

    /// A question was published while another list than the latest was shown.
    Action reloadDataFresh;

protected:
    void layoutSubviews() override;

private:
    void request(const PageLoad<UQQuestionsAndAnswersMainModel>& page);
    void deleteQA(const QStringList& ids);
    void open(const UQQuestionsAndAnswersMainModel& question);
    void askQuestion();
    void published(const UQQuestionsAndAnswersMainModel& question);

    View* askBar;
    PagedList<UQQuestionsAndAnswersMainModel> questions;
};
