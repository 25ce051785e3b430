#include "community/people/mymessages/UQReceivePostsMsgView.h"

#include "Common/Notifications.h"
#include "api/CirclePostCalls.h"
#include "api/MessageCentreCalls.h"
#include "community/people/mymessages/ReplyMessageCells.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/TextView.h"
#include "platform/pages/Window.h"
#include "platform/scroll/ListView.h"
#include "routes/PostsRoutes.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int PageSize = 15;
constexpr qreal W = Screen::Width;
constexpr qreal TextSide = 15;
constexpr qreal TextTop = 10;
constexpr qreal MinimumTextHeight = 33;
constexpr int MostLines = 5;
constexpr qreal BarPadding = 18;
constexpr QColor InnerLine{Theme::Border};

bool sameMessage(const UQReceivePostsMsgModel& a, const UQReceivePostsMsgModel& b)
{
    return a.reply_id == b.reply_id && a.answer_id == b.answer_id;
}

} // namespace

UQReceivePostsMsgView::UQReceivePostsMsgView(const Frame& frame) : View(frame)
{
    m_tableView = add<ListView>(bounds());
    m_tableView->setBackgroundColor(Theme::GroupedBackground);
    m_tableView->showsSeparators = false;
    m_tableView->heightFor = [this](RowIndex index) {
        return UQReceivePostsMsgCell::heightForCell(arrayData.items().at(index.row));
    };
    m_tableView->rowCount = [this](int) { return int(arrayData.items().size()); };
    m_tableView->rowFor = [this](RowIndex index) {
        auto* cell = m_tableView->reuse<UQReceivePostsMsgCell>();
        cell->replyBtnClick = {this, &UQReceivePostsMsgView::replyBtnClick};
        cell->updateByData(arrayData.items().at(index.row));
        return cell;
    };
    m_tableView->onSelect = {this, [this](RowIndex index) { openPost(arrayData.items().at(index.row)); }};
    arrayData.attach(m_tableView,
                     {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage},
                      .emptyText = "暂无我收到的消息",
                      .showsFailedView = false,
                      .toast = FailureToast::Never},
                     [this](const PageLoad<UQReceivePostsMsgModel>& page) { request(page); });

    // The cover closes the keyboard; the bar stands on it.
    backView = add<View>(bounds());
    backView->setOnTap({this, &UQReceivePostsMsgView::backViewClick});
    backView->setAccessibleName("收起键盘");
    backView->hide();
    commentView = add<View>({0, frame.height(), W, MinimumTextHeight + BarPadding});
    commentView->setBackgroundColor(Qt::white);
    commentView->add<Hairline>({0, 0, W, Hairline::Thickness}, Theme::LightLine);
    commentView->add<Hairline>({0, Hairline::Thickness, W, Hairline::Thickness}, InnerLine);
    textView = commentView->add<TextView>({TextSide, TextTop, W - 2 * TextSide, MinimumTextHeight}, QString(),
                                          TextStyle{.size = Theme::BodySize, .color = Theme::Text});
    textView->setBorder(Theme::LightLine, 1);
    textView->setCornerRadius(4);
    textView->setInsets({4, 4, 4, 4});
    textView->setAccessibleName("回复内容");
    textView->onChange = {this, [this](const QString&) { layoutBar(); }};
    // Return sends the text as it stands; a send under way ignores it.
    textView->onReturn = {this, [this] {
                              if (!isSending && !textView->text().isEmpty())
                                  requestReply(textView->text());
                          }};
    commentView->hide();

    Window::current().keyboardShown.connect({this, &UQReceivePostsMsgView::keyboardShown});
    Notifications::DidJoinOrQuitCircle.observe({this, &UQReceivePostsMsgView::refreshView});
}

void UQReceivePostsMsgView::refreshView()
{
    m_tableView->setContentOffset({0, 0});
    arrayData.refresh();
}

void UQReceivePostsMsgView::request(const PageLoad<UQReceivePostsMsgModel>& page)
{
    UQHomeRequest::getSendMyListPageSize(page.size, page.number, page.success, page.failure);
}

void UQReceivePostsMsgView::openPost(const UQReceivePostsMsgModel& message)
{
    routes::push(routes::Post{.contentId = message.tiezi_id.toLongLong()});
    deleteRedTag(message);
}

void UQReceivePostsMsgView::deleteRedTag(const UQReceivePostsMsgModel& message)
{
    const auto cleared = [this, message](bool done) {
        if (!done)
            return;
        arrayData.update([&message](const UQReceivePostsMsgModel& row) { return sameMessage(row, message); },
                         [](UQReceivePostsMsgModel& row) { row.has_red = false; });
        fefreshRedStatus();
    };
    UQHomeRequest::delTieziRedReply_id(message.reply_id, message.answer_id, {this, cleared},
                                       {this, [](const RequestError&) {}});
}

// Answering

void UQReceivePostsMsgView::replyBtnClick(const UQReceivePostsMsgModel& message)
{
    answering = message;
    textView->setPlaceholder("回复:" + message.nick_name);
    commentView->show();
    textView->beginEditing();
}

void UQReceivePostsMsgView::keyboardShown(bool shown)
{
    if (!answering)
        return;
    if (shown && textView->isEditing()) {
        // Every opening starts afresh.
        textView->setText({});
        backView->show();
        commentView->show();
        raise();
        layoutBar();
        return;
    }
    if (!shown) {
        backView->hide();
        commentView->hide();
    }
}

void UQReceivePostsMsgView::layoutBar()
{
    const qreal lineHeight = textSize("我", textView->textStyle()).height();
    const qreal fitting = std::min(textView->contentHeight(), MostLines * lineHeight + 8);
    const qreal textHeight = std::max(MinimumTextHeight, std::floor(fitting + 0.9) + 3);
    const qreal barHeight = textHeight + BarPadding;
    textView->setHeight(textHeight);
    commentView->setFrame({0, frame().height() - barHeight, W, barHeight});
    backView->setHeight(commentView->top());
}

void UQReceivePostsMsgView::requestReply(const QString& text)
{
    if (!answering)
        return;
    const UQReceivePostsMsgModel message = *answering;
    isSending = true;
    const auto sent = [this, message](const SubmittedReply&) {
        isSending = false;
        deleteRedTag(message);
        textView->setText({});
        Window::current().endEditing();
        toastInCenter("回复成功");
    };
    const auto failed = [this](const RequestError& error) {
        isSending = false;
        if (!error.message().isEmpty())
            toastInCenter(error.message());
    };
    UQHealthVCRequest::submitReply({{"re_user_id", message.user_id},
                                    {"tiezi_id", message.tiezi_id},
                                    {"comment", text},
                                    {"reply_id", message.reply_id},
                                    {"answer_id", message.answer_id},
                                    {"re_nick_name", message.nick_name}},
                                   {this, sent}, {this, failed});
}

void UQReceivePostsMsgView::backViewClick()
{
    backView->hide();
    Window::current().endEditing();
}
