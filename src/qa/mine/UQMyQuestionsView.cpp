#include "qa/mine/UQMyQuestionsView.h"

#include "Common/Notifications.h"
#include "api/QuestionAnswerCalls.h"
#include "models/Records.h"
#include "qa/mine/UQMyQuestionsCell.h"
#include "routes/QaRoutes.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

using Question = UQMyQuestionsModel;

constexpr int PageSize = 10;
constexpr auto FromOwnLists = "3";

} // namespace

UQMyQuestionsView::UQMyQuestionsView(const Frame& frame) : ZVViewWithPullRefresh(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    m_tableView->setBackgroundColor(Theme::GroupedBackground);
    m_tableView->showsSeparators = false;
    m_tableView->heightFor = [this](RowIndex index) {
        return UQMyQuestionsCell::cellForHeigheOfMyQuestionsModel(questions.items()[index.row], editing);
    };
    m_tableView->rowCount = [this](int) { return int(questions.items().size()); };
    m_tableView->rowFor = [this](RowIndex index) {
        auto* cell = m_tableView->reuse<UQMyQuestionsCell>();
        const Question& question = questions.items()[index.row];
        cell->setModel(question, editing, selected.contains(question.ID));
        return cell;
    };
    m_tableView->onSelect = {this, &UQMyQuestionsView::didSelect};

    // Failures are told in a toast; the rows stay.
    questions.attach(body,
                     {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage},
                      .emptyText = "抱歉，暂无提问哦",
                      .showsFailedView = false},
                     [this](const PageLoad<Question>& page) { request(page); });
    questions.setCursor(&Question::ID);
    body.show(&questions);
}

void UQMyQuestionsView::refreshView()
{
    m_tableView->scrollToTop(false);
    questions.reload();
}

void UQMyQuestionsView::request(const PageLoad<Question>& page)
{
    // The first page asks with slide 0, the later ones with 1.
    UQHTTPRequest::get_my_questions_id(page.isFirst ? QString() : page.cursor, PageSize, page.isFirst ? 0 : 1,
                                       page.success, page.failure);
}

void UQMyQuestionsView::didSelect(RowIndex index)
{
    if (index.row < 0 || index.row >= questions.items().size())
        return;
    Question& question = questions.items()[index.row];
    if (editing) {
        if (!selected.removeOne(question.ID))
            selected << question.ID;
        m_tableView->reloadRow(index);
        return updeteDeleteTitle();
    }
    routes::push(routes::Question{
        .id = question.ID,
        .clickFrom = FromOwnLists,
        .source = 1,
        .last_reply_id = question.last_count.toLongLong() > 0 ? question.last_reply_id : QString()});
    question.last_count = "0";
    questions.itemsChanged();
}

void UQMyQuestionsView::setIsEditing(bool isEditing)
{
    editing = isEditing;
    if (!editing)
        selected.clear();
    m_tableView->reloadData();
}

void UQMyQuestionsView::setAllTableData(bool chosen)
{
    if (!hasData())
        return;
    selected.clear();
    if (chosen)
        for (const Question& question : questions.items())
            selected << question.ID;
    m_tableView->reloadData();
}

void UQMyQuestionsView::setAllEdit()
{
    setAllTableData(true);
    updeteDeleteTitle();
}

void UQMyQuestionsView::setcancelAllEdit()
{
    setAllTableData(false);
    updeteDeleteTitle();
}

void UQMyQuestionsView::cancelEdit()
{
    setAllTableData(false);
}

void UQMyQuestionsView::updeteDeleteTitle()
{
    setUQBatDelTitle(isDeleteAll() ? "取消全选" : "全选");
}

QStringList UQMyQuestionsView::selectedIds() const
{
    QStringList ids;
    for (const Question& question : questions.items())
        if (selected.contains(question.ID))
            ids << question.ID;
    return ids;
}

void UQMyQuestionsView::deleteAllData()
{
    const QStringList ids = selectedIds();
    if (ids.isEmpty())
        return;
    UQHTTPRequest::helpTalkQADeleteByTitleId(
        ids.join(','),
        {this,
         [this, ids] {
             deleted(ids);
             requestMyQAFresh();
             cancelUQBatDelestatus();
         }},
        {this, [this](const RequestError&) { toastInCenter("删除失败", this); }});
}

void UQMyQuestionsView::deleteByRow(int row)
{
    if (row < 0 || row >= questions.items().size())
        return;
    const QString id = questions.items()[row].ID;
    UQHTTPRequest::helpTalkQADeleteByTitleId(id,
                                             {this,
                                              [this, id] {
                                                  deleted({id});
                                                  requestMyQAFresh();
                                              }},
                                             {});
}

void UQMyQuestionsView::deleted(const QStringList& ids)
{
    // Only now, and with the ids that went: the other lists take them out or mark them.
    Notifications::QADeleteNotice.post(ids);
    // By id, since the rows may have moved while the request was under way.
    questions.items().removeIf([&](const Question& question) { return ids.contains(question.ID); });
    for (const QString& id : ids)
        selected.removeOne(id);
    questions.itemsChanged();
    if (questions.items().isEmpty())
        refreshView();
}
