#include "qa/main/UQQuestionsAndAnswersMainView.h"

#include "Common/Notifications.h"
#include "api/QuestionAnswerCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "routes/QaRoutes.h"
#include "services/LoginGate.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"
#include "ui/cards/UQQuestionsAndAnswersMainCell.h"

namespace {

using Question = UQQuestionsAndAnswersMainModel;

constexpr int PageSize = 10;
constexpr qreal AskButtonInset = 10;
constexpr qreal AskButtonTop = 8;
constexpr qreal AskButtonHeight = 34;
constexpr QColor UpperLine{Theme::Line};
constexpr QColor LowerLine{Theme::Border};
constexpr QColor AskTitle{Theme::Blue};

// Statistics
constexpr auto AskTap = "14";
// Where the detail page was opened from.
constexpr auto FromList = "1";
constexpr auto FromAsking = "4";

} // namespace

UQQuestionsAndAnswersMainView::UQQuestionsAndAnswersMainView(const Frame& frame)
    : ZVViewWithPullRefresh(frame)
{
    using Cell = UQQuestionsAndAnswersMainCell;
    setBackgroundColor(Theme::GroupedBackground);
    m_tableView->setBackgroundColor(Theme::GroupedBackground);
    m_tableView->showsSeparators = false;
    m_tableView->heightFor = [this](RowIndex index) {
        return Cell::heightForUQQuestionsAndAnswersMainCell(questions.items()[index.row]);
    };
    m_tableView->bind<Cell>(questions.items(), &Cell::updateByData,
                            {this, &UQQuestionsAndAnswersMainView::open});
    questions.attach(
        body,
        {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .emptyText = "抱歉，暂无相关内容哦"},
        [this](const PageLoad<Question>& page) { request(page); });
    questions.setCursor(&Question::Id);
    body.show(&questions);

    askBar = add<View>({});
    askBar->setBackgroundColor(Theme::Background);
    askBar->add<Hairline>({0, 0, Screen::Width, Hairline::Thickness}, UpperLine);
    askBar->add<Hairline>({0, Hairline::Thickness, Screen::Width, Hairline::Thickness}, LowerLine);
    auto* ask = askBar->add<Button>(
        {AskButtonInset, AskButtonTop, Screen::Width - 2 * AskButtonInset, AskButtonHeight}, "我要提问",
        TextStyle{.size = Theme::LeadSize, .color = AskTitle});
    ask->setPicture(Picture("aq"));
    ask->setPicturePlace(Button::PicturePlace::Left, 6);
    ask->setOnTap({this, &UQQuestionsAndAnswersMainView::askQuestion});

    Notifications::QADeleteNotice.observe({this, &UQQuestionsAndAnswersMainView::deleteQA});
    layoutSubviews();
}

void UQQuestionsAndAnswersMainView::layoutSubviews()
{
    const Frame area = bounds();
    m_tableView->setFrame(area.adjusted(0, 0, 0, -AskBarHeight));
    askBar->setFrame({0, area.height() - AskBarHeight, area.width(), AskBarHeight});
}

void UQQuestionsAndAnswersMainView::refreshView()
{
    m_tableView->scrollToTop(false);
    questions.clear();
    questions.reload();
}

void UQQuestionsAndAnswersMainView::insertDataToArray(const Question& question)
{
    questions.items().prepend(question);
    questions.itemsChanged();
}

void UQQuestionsAndAnswersMainView::request(const PageLoad<Question>& page)
{
    if (type == Recommended) {
        UQQARequest::getQASuggestListPageSize(page.size, page.number, page.success, page.failure);
        return;
    }
    // The other lists go on from the last question shown.
    UQHTTPRequest::getHelpTalk_listById(page.isFirst ? QString() : page.cursor, topic_id, type,
                                        QString::number(PageSize), "1", QString(), page.success,
                                        page.failure);
}

void UQQuestionsAndAnswersMainView::deleteQA(const QStringList& ids)
{
    if (!std::ranges::any_of(questions.items(), [&](const Question& row) { return ids.contains(row.Id); }))
        return;
    questions.items().removeIf([&](const Question& row) { return ids.contains(row.Id); });
    questions.itemsChanged();
}

void UQQuestionsAndAnswersMainView::open(const Question& question)
{
    Analytics::event("QA_Posts_vist", "互助问答_问题详情页_访问");
    routes::push(routes::Question{.id = question.Id, .clickFrom = FromList});
}

void UQQuestionsAndAnswersMainView::askQuestion()
{
    Analytics::event("QA_Ask_click", "互助问答_我要提问_点击");
    PublicConfig::authenticateRun(
        {this, [this] {
             PublicStatistics::clickEvent(StatisticsArea::Questions, AskTap);
             routes::push(
                 routes::AskQuestion{.pubSuccessBlock = {this, &UQQuestionsAndAnswersMainView::published}});
         }});
}

void UQQuestionsAndAnswersMainView::published(const Question& question)
{
    // The latest list takes it in at the top; another one gives way to the latest, which loads it.
    if (type == Latest)
        insertDataToArray(question);
    else
        reloadDataFresh();
    routes::push(routes::Question{.id = question.Id, .clickFrom = FromAsking}, nullptr, false);
}
