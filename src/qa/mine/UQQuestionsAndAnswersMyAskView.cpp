#include "qa/mine/UQQuestionsAndAnswersMyAskView.h"

#include "Common/Notifications.h"
#include "api/QuestionAnswerCalls.h"
#include "models/Records.h"
#include "platform/controls/Label.h"
#include "qa/detail/AnswerText.h"
#include "routes/QaRoutes.h"
#include "ui/Theme.h"

namespace {

using Answer = UQQAReplyModel;

constexpr int PageSize = 15;
constexpr auto OwnAnswers = "2";
constexpr auto FromOwnLists = "3";
constexpr qreal HeaderGap = 8;
constexpr qreal Side = 10;
constexpr qreal TextTop = 8;
constexpr qreal StripHeight = 40;
constexpr qreal StripBand = 4;
constexpr Frame TimeFrame{12, 12, 100, 12};
constexpr qreal StatusRight = 44;
constexpr QSizeF StatusSize{34, 12};
constexpr int MostLines = 3;
constexpr QColor Waiting{0xe6, 0x72, 0x3a};

const TextStyle commentStyle{.size = Theme::BodySize, .color = Theme::Text, .lines = MostLines};

qreal commentHeight(const Answer& answer)
{
    return std::ceil(
        textSize(answerText(answer.re_nick_name, answer.comment), commentStyle, Screen::Width - 2 * Side)
            .height());
}

} // namespace

UQQuestionsAndAnswersMyAskView::UQQuestionsAndAnswersMyAskView(const Frame& frame)
    : ZVViewWithPullRefresh(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    m_tableView->setBackgroundColor(Theme::GroupedBackground);
    m_tableView->showsSeparators = false;
    m_tableView->setHeaderView(new View({0, 0, Screen::Width, HeaderGap}));
    m_tableView->heightFor = [this](RowIndex index) {
        return UQQAMyAskCell::heightForCell(answers.items()[index.row]);
    };
    m_tableView->rowCount = [this](int) { return int(answers.items().size()); };
    m_tableView->rowFor = [this](RowIndex index) {
        auto* cell = m_tableView->reuse<UQQAMyAskCell>();
        cell->updateByData(answers.items()[index.row]);
        return cell;
    };
    m_tableView->onSelect = {this, &UQQuestionsAndAnswersMyAskView::open};
    answers.attach(
        body,
        {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = "抱歉，您还没有回复哦"},
        [this](const PageLoad<Answer>& page) { request(page); });
    answers.setCursor(&Answer::Id);
    body.show(&answers);
    Notifications::QADeleteNotice.observe({this, &UQQuestionsAndAnswersMyAskView::deleteQA});
}

void UQQuestionsAndAnswersMyAskView::refreshView()
{
    m_tableView->scrollToTop(false);
    answers.reload();
}

void UQQuestionsAndAnswersMyAskView::request(const PageLoad<Answer>& page)
{
    UQHTTPRequest::reply_meById(page.isFirst ? QString() : page.cursor, OwnAnswers, "1",
                                QString::number(PageSize), page.success, page.failure);
}

void UQQuestionsAndAnswersMyAskView::open(RowIndex index)
{
    if (index.row < 0 || index.row >= answers.items().size())
        return;
    Answer& answer = answers.items()[index.row];
    answer.has_red_sign = false;
    routes::push(routes::Question{.id = answer.title_id, .clickFrom = FromOwnLists, .source = 1});
}

void UQQuestionsAndAnswersMyAskView::deleteQA(const QStringList& ids)
{
    // The answers stay, marked.
    for (Answer& answer : answers.items())
        if (ids.contains(answer.title_id))
            answer.isdelete = true;
}

UQQAMyAskCell::UQQAMyAskCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    backView = add<View>({0, 0, Screen::Width, 0});
    backView->setBackgroundColor(Qt::white);
    commentLabel =
        backView->add<Label>({Side, TextTop, Screen::Width - 2 * Side, 0}, QString(), commentStyle);
    bottom = backView->add<View>({0, 0, Screen::Width, StripHeight});
    timeLabel = bottom->add<Label>(TimeFrame, QString(),
                                   TextStyle{.size = Theme::TinySize, .color = Theme::HintText});
    statusLabel = bottom->add<Label>({{Screen::Width - StatusRight, TimeFrame.top()}, StatusSize}, QString(),
                                     TextStyle{.size = Theme::TinySize});
    bottom->add<View>({0, StripHeight - StripBand, Screen::Width, StripBand})
        ->setBackgroundColor(Theme::GroupedBackground);
}

qreal UQQAMyAskCell::heightForCell(const Answer& answer)
{
    return commentHeight(answer) + TextTop + StripHeight + StripBand;
}

void UQQAMyAskCell::updateByData(const Answer& answer)
{
    commentLabel->setPieces(answerPieces(answer.re_nick_name, answer.comment));
    commentLabel->setHeight(commentHeight(answer));
    bottom->setTop(commentLabel->bottom());
    backView->setHeight(bottom->bottom());
    timeLabel->setText(answer.gmt_createtime);
    statusLabel->setText(answer.status != 0 ? "已解决" : "待解决");
    statusLabel->setTextColor(answer.status != 0 ? Theme::HintText : Waiting);
}
