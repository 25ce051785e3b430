#include "community/people/mymessages/UQMyAskPostsMsgView.h"

#include "api/MessageCentreCalls.h"
#include "community/people/mymessages/ReplyMessageCells.h"
#include "platform/scroll/ListView.h"
#include "routes/PostsRoutes.h"
#include "ui/Theme.h"

namespace {

constexpr int PageSize = 15;

} // namespace

UQMyAskPostsMsgView::UQMyAskPostsMsgView(const Frame& frame) : View(frame)
{
    m_tableView = add<ListView>(bounds());
    m_tableView->setBackgroundColor(Theme::GroupedBackground);
    m_tableView->showsSeparators = false;
    m_tableView->heightFor = [this](RowIndex index) {
        return UQAskPostsMsgCell::heightForCell(arrayData.items().at(index.row));
    };
    m_tableView->bind<UQAskPostsMsgCell>(arrayData.items(), &UQAskPostsMsgCell::setModel,
                                         {this, [](const UQReceivePostsMsgModel& message) {
                                              routes::push(
                                                  routes::Post{.contentId = message.tiezi_id.toLongLong()});
                                          }});
    arrayData.attach(m_tableView,
                     {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage},
                      .emptyText = "暂无我发出的消息",
                      .showsFailedView = false,
                      .toast = FailureToast::Never},
                     [](const PageLoad<UQReceivePostsMsgModel>& page) {
                         UQHomeRequest::getMyReplyListListPageSize(page.size, page.number, page.success,
                                                                   page.failure);
                     });
}

void UQMyAskPostsMsgView::refreshView()
{
    m_tableView->setContentOffset({0, 0});
    arrayData.refresh();
}
