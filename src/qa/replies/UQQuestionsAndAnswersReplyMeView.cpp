#include "qa/replies/UQQuestionsAndAnswersReplyMeView.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "api/QuestionAnswerCalls.h"
#include "models/Records.h"
#include "platform/controls/TextView.h"
#include "qa/replies/UQQAReplyMeCell.h"
#include "qa/reply/QaReplyBar.h"
#include "routes/QaRoutes.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

using Reply = UQQAReplyModel;

constexpr int PageSize = 15;
constexpr auto FromOwnLists = "3";
constexpr auto FromMessages = "1";
constexpr qreal BarMinimum = 46;
constexpr qreal InputSide = 12;
constexpr qreal InputTop = 9;
constexpr qreal InputMinimum = 28;

} // namespace

UQQuestionsAndAnswersReplyMeView::UQQuestionsAndAnswersReplyMeView(const Frame& frame)
    : ZVViewWithPullRefresh(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    m_tableView->setBackgroundColor(Theme::GroupedBackground);
    m_tableView->showsSeparators = false;
    m_tableView->heightFor = [this](RowIndex index) {
        return UQQAReplyMeCell::heightForUQQAReplyMeCell(replies.items()[index.row]);
    };
    m_tableView->rowCount = [this](int) { return int(replies.items().size()); };
    m_tableView->rowFor = [this](RowIndex index) {
        auto* cell = m_tableView->reuse<UQQAReplyMeCell>();
        cell->updateByData(replies.items()[index.row]);
        cell->replyBtnClick = {this, &UQQuestionsAndAnswersReplyMeView::replyBtnClick};
        return cell;
    };
    m_tableView->onSelect = {this, &UQQuestionsAndAnswersReplyMeView::open};
    replies.attach(
        body, {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = "抱歉，暂无回复哦"},
        [this](const PageLoad<Reply>& page) { request(page); });
    body.show(&replies);

    backView = add<View>(bounds());
    backView->setOnTap({this, &UQQuestionsAndAnswersReplyMeView::backViewClick});
    backView->setAccessibleName("收起键盘");
    backView->hide();
    commentView =
        add<QaReplyBar>(Frame{0, 0, Screen::Width, BarMinimum}, QString(),
                        QaReplyBar::Look{.side = InputSide, .top = InputTop, .minimumInput = InputMinimum});
    commentView->onSend = {this, &UQQuestionsAndAnswersReplyMeView::requestReply};
    commentView->onTextChange = {this, [this](const QString& text) { drafts[selectedId] = text; }};
    textView = commentView->textView;
    textView->setAccessibleName("回复");
    commentView->hide();
    Notifications::QADeleteNotice.observe({this, &UQQuestionsAndAnswersReplyMeView::deleteQA});
    layoutSubviews();
}

void UQQuestionsAndAnswersReplyMeView::layoutSubviews()
{
    ZVViewWithPullRefresh::layoutSubviews();
    backView->setFrame(bounds());
    fitBar();
}

void UQQuestionsAndAnswersReplyMeView::fitBar()
{
    const qreal barHeight = commentView->fittingHeight();
    commentView->setFrame({0, bounds().height() - barHeight, Screen::Width, barHeight});
    commentView->fit();
}

void UQQuestionsAndAnswersReplyMeView::refreshView()
{
    m_tableView->scrollToTop(false);
    replies.reload();
}

void UQQuestionsAndAnswersReplyMeView::request(const PageLoad<Reply>& page)
{
    UQQARequest::getMessage_talk_replyPageNo(page.number, PageSize, page.success, page.failure);
}

void UQQuestionsAndAnswersReplyMeView::open(RowIndex index)
{
    if (index.row < 0 || index.row >= replies.items().size())
        return;
    Reply& reply = replies.items()[index.row];
    reply.has_red_sign = false;
    routes::push(routes::Question{
        .id = reply.title_id, .clickFrom = FromOwnLists, .source = 1, .replyId = reply.Id.toLongLong()});
    replies.itemsChanged();
}

void UQQuestionsAndAnswersReplyMeView::deleteQA(const QStringList& ids)
{
    for (Reply& reply : replies.items())
        if (ids.contains(reply.title_id))
            reply.isdelete = true;
}

void UQQuestionsAndAnswersReplyMeView::replyBtnClick(const QString& replyId)
{
    const auto found = std::ranges::find(replies.items(), replyId, &Reply::Id);
    if (found == replies.items().end())
        return;
    if (found->isdelete)
        return toastInCenter("问答内容已被删除无法回复", this);
    if (ZVUser_Info::isMySelf(found->user_id))
        return;
    selectedId = replyId;
    textView->setPlaceholder("回复:" + found->nick_name);
    // What was typed for this reply and not sent comes back; another reply starts empty.
    textView->setText(drafts.value(replyId));
    fitBar();
    backView->show();
    backView->raise();
    commentView->show();
    commentView->raise();
    textView->beginEditing();
}

void UQQuestionsAndAnswersReplyMeView::backViewClick()
{
    textView->endEditing();
    hideBar();
}

void UQQuestionsAndAnswersReplyMeView::hideBar()
{
    backView->hide();
    commentView->hide();
}

void UQQuestionsAndAnswersReplyMeView::requestReply()
{
    const auto found = std::ranges::find(replies.items(), selectedId, &Reply::Id);
    if (isSending || found == replies.items().end())
        return;
    textView->endEditing();
    isSending = true;
    showLoading("回复内容上传中..", this);
    const QString replyId = selectedId;
    UQHTTPRequest::reply_submit(found->title_id, replyId, textView->text(), FromMessages,
                                {this,
                                 [this, replyId](const Reply&) {
                                     isSending = false;
                                     hideAllHuds(this);
                                     drafts.remove(replyId);
                                     hideBar();
                                     replies.update([&](const Reply& reply) { return reply.Id == replyId; },
                                                    [](Reply& reply) { reply.has_red_sign = false; });
                                     toastInCenter("回复成功", this);
                                     reFreshReplyView();
                                 }},
                                {this, [this](const RequestError& error) {
                                     isSending = false;
                                     hideAllHuds(this);
                                     hideBar();
                                     toastInCenter(error.isRefusal() ? error.errorMsg : error.message(),
                                                   this);
                                 }});
}
