#include "qa/hot/UQQACommentVC.h"

#include "api/QuestionAnswerCalls.h"
#include "models/QuestionDetailRecords.h"
#include "qa/hot/UQQAHotCell.h"

namespace {

constexpr auto FromCircles = "4";

/// Today's questions come as whole questions; the list shows them as hot ones.
UQQAHotModel hotOf(const UQQuestionsAndAnswersDetailModel& question)
{
    return {.Id = question.Id,
            .content = question.content,
            .reply_count = QString::number(question.reply_count),
            .status = question.reward_score > 0};
}

} // namespace

void UQQACommentVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("今日推荐");
    tableBackColor = Theme::GroupedBackground;
    ListView* table = addTable();
    table->showsSeparators = false;
    table->heightFor = [this](RowIndex index) {
        return UQQAHotCell::getCellHeightForModel(datasource.items()[index.row]);
    };
    table->bind<UQQAHotCell>(datasource.items(), &UQQAHotCell::setModel,
                             {this, [](const UQQAHotModel& question) {
                                  routes::push(routes::Question{.id = question.Id, .clickFrom = FromCircles});
                              }});
    datasource.attach(table, {.paging = {.end = ListEnd::SinglePage}, .emptyText = "今天还没有推荐的问题"},
                      [this](const PageLoad<UQQAHotModel>& page) {
                          UQQARequest::getQATodayAskSuccess(
                              {this,
                               [page](const QList<UQQuestionsAndAnswersDetailModel>& questions) {
                                   QList<UQQAHotModel> rows;
                                   for (const auto& question : questions)
                                       rows << hotOf(question);
                                   page.success(rows);
                               }},
                              page.failure);
                      });
    datasource.refresh();
}
