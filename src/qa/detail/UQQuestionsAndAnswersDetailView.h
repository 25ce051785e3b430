#pragma once

#include "models/QuestionDetailRecords.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

#include <QHash>

class ImageView;
class QaReplyBar;
class TextView;

/// A question with its answers, ten at a time, and the bar at the bottom that answers it or replies to one of
/// its answers. An unsent reply to an answer is kept until it has been sent.
class UQQuestionsAndAnswersDetailView : public ZVViewWithPullRefresh {
public:
    static constexpr qreal MinimumBarHeight = 49;

    explicit UQQuestionsAndAnswersDetailView(const Frame& frame);

    QString titleId;
    int source = 0;
    qint64 replyId = 0;
    QString last_reply_id;

    /// The first load, under the overlay; also after a login.
    void refreshView();

    /// The answer that a reply goes to; empty for the question itself.
    const QString& replyTarget() const { return target; }

protected:
    void layoutSubviews() override;

private:
    using Answer = UQQAReplyModel;

    void request(const PageLoad<Answer>& page);
    void loaded(const PageRequest& page);
    void failed(const RequestError& error);
    void showRows();
    /// The loaded answer or the new one with this id.
    Answer* answerWithId(const QString& id);

    View* headContentView();
    View* sectionHeader();
    void openPicture(int index);

    void likeClick(const QString& answerId);
    void rewardClick(const QString& answerId);

    // The reply bar
    void layoutSendBtn();
    void calculTextHeight();
    void didSelect(RowIndex index);
    bool beginEditing();
    void endedEditing();
    void backViewClick();
    void requestReply();
    void replied(const Answer& answer);
    void replyFailed(const RequestError& error);
    void loadDefault();
    void saveReplyData(const QString& answerId);

    std::optional<UQQuestionsAndAnswersDetailModel> detailModel;
    /// What the viewer has answered during this visit, under the loaded answers.
    QList<Answer> myNewReplList;
    /// The loaded answers and then the new ones, as the table shows them.
    QList<Answer> rows;
    /// The answers as the server has served them, which the next page follows on from.
    PagedList<Answer> answers;
    QHash<int, UQQuestionsAndAnswersDetailModel> questionOfPage;

    QList<ImageView*> imVArray;
    bool hasHeader = false;

    View* backView = nullptr;
    QaReplyBar* commentView = nullptr;
    TextView* textView = nullptr;
    QString target;
    bool isSending = false;
};
