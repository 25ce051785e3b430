#pragma once

#include "models/QuestionDetailRecords.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

#include <QHash>

class QaReplyBar;
class TextView;

/// The replies that others gave the user, fifteen to a page, with a red dot on the unread ones. A reply is
/// answered in place, in a bar that comes up for it; what was typed stays with its reply until it is sent.
class UQQuestionsAndAnswersReplyMeView : public ZVViewWithPullRefresh {
public:
    explicit UQQuestionsAndAnswersReplyMeView(const Frame& frame);

    void refreshView();
    bool hasData() const { return !replies.items().isEmpty(); }

    /// A reply has been sent.
    Action reFreshReplyView;

protected:
    void layoutSubviews() override;

private:
    void request(const PageLoad<UQQAReplyModel>& page);
    void open(RowIndex index);
    void deleteQA(const QStringList& ids);
    void replyBtnClick(const QString& replyId);
    void backViewClick();
    void hideBar();
    void fitBar();
    void requestReply();

    PagedList<UQQAReplyModel> replies;
    View* backView = nullptr;
    QaReplyBar* commentView = nullptr;
    TextView* textView = nullptr;
    /// The reply being answered.
    QString selectedId;
    /// What was typed for each reply and not yet sent.
    QHash<QString, QString> drafts;
    bool isSending = false;
};
