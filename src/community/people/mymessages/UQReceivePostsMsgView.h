#pragma once

#include "models/UQReceivePostsMsgModel.h"
#include "ui/lists/PagedList.h"

class TextView;

/// The circle replies that the user has received, fifteen to a page. A reply in one of the user's circles
/// can be answered in a bar that stands on the keyboard.
class UQReceivePostsMsgView : public View {
public:
    explicit UQReceivePostsMsgView(const Frame& frame);

    /// Page 1 from the top.
    void refreshView();
    bool hasData() const { return !arrayData.isEmpty(); }

    /// The server has cleared an unread mark.
    Action fefreshRedStatus;

private:
    void request(const PageLoad<UQReceivePostsMsgModel>& page);
    void openPost(const UQReceivePostsMsgModel& message);
    void deleteRedTag(const UQReceivePostsMsgModel& message);

    void replyBtnClick(const UQReceivePostsMsgModel& message);
    void keyboardShown(bool shown);
    void layoutBar();
    void requestReply(const QString& text);
    void backViewClick();

    ListView* m_tableView = nullptr;
    PagedList<UQReceivePostsMsgModel> arrayData;

    View* backView = nullptr;
    View* commentView = nullptr;
    TextView* textView = nullptr;
    /// The message being answered, kept whole: a reload may move or drop its row meanwhile.
    std::optional<UQReceivePostsMsgModel> answering;
    bool isSending = false;
};
