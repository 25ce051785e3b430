#include "booking/confirm/UQGHBookingSuccessView.h"

#include "routes/QaRoutes.h"
#include "ui/cards/UQQuestionsAndAnswersMainCell.h"

UQGHBookingSuccessView::UQGHBookingSuccessView(const Frame& frame) : ZVViewWithPullRefresh(frame)
{
    using Cell = UQQuestionsAndAnswersMainCell;
    m_tableView->showsSeparators = false;
    m_tableView->heightFor = [this](RowIndex index) {
        return Cell::heightForUQQuestionsAndAnswersMainCell(questions.items()[index.row]);
    };
    m_tableView->bind<Cell>(
        questions.items(), &Cell::updateByData,
        {this, [](const Question& question) { routes::push(routes::Question{question.Id}); }});
    questions.attach(
        body, {.paging = {.pageSize = 15, .end = ListEnd::ShortPage}, .emptyText = "抱歉，暂无相关结果哦"},
        [this](const auto& page) { request(page); });
    body.show(&questions);
}

void UQGHBookingSuccessView::refreshView()
{
    m_tableView->scrollToTop(false);
    questions.refresh();
}

void UQGHBookingSuccessView::reloadData(const QList<Question>& rows)
{
    // Rows that are handed in are a first page that has come without being waited for.
    const auto source = std::exchange(onRequest, {});
    questions.items() = rows;
    questions.refresh();
    onRequest = source;
}

void UQGHBookingSuccessView::request(const PageLoad<Question>& page)
{
    if (onRequest)
        onRequest(page);
    else
        page.success(page.isFirst ? questions.items() : QList<Question>());
}
