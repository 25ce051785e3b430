#include "community/people/messages/UQHealthCircleMessageVC.h"

#include "Common/session/ZVUser_Info.h"
#include "api/CirclePeopleCalls.h"
#include "community/people/messages/CircleMessageCell.h"
#include "platform/scroll/ListView.h"
#include "routes/PostsRoutes.h"
#include "ui/Theme.h"

namespace {

constexpr int PageSize = 10;

} // namespace

UQHealthCircleMessageVC::UQHealthCircleMessageVC(const routes::CircleMessages& route)
    : flag(route.flag), title(route.title)
{
    tableBackColor = Theme::GroupedBackground;
}

void UQHealthCircleMessageVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle(title);
    analyticsName = "健康圈消息";

    if (isEmbedded)
        navgationView->hide();
    tableView = addTable(isEmbedded ? bounds() : Screen::BelowNavBar);
    tableView->showsSeparators = false;
    tableView->rowCount = [this](int) { return int(messages.items().size()); };
    tableView->heightFor = [this](RowIndex index) {
        return CircleMessageCell::heightFor(heights.value(index.row));
    };
    tableView->rowFor = [this](RowIndex index) { return rowAt(index); };

    // The lists fail without a word and keep what they show; only the list of one's own replies says that
    // it is empty.
    messages.attach(tableView,
                    {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage},
                     .emptyText = isRepliesToMe() ? QString() : QString("暂无数据!"),
                     .showsFailedView = false,
                     .toast = FailureToast::Never},
                    [this](const PageLoad<UQHealthCircleMsgModel>& page) { request(page); });
    messages.onLoaded = {this, &UQHealthCircleMessageVC::measure};
}

void UQHealthCircleMessageVC::viewWillAppear()
{
    UQTableListSuperVC::viewWillAppear();
    // An answer written meanwhile changes its message's button.
    messages.reload();
}

void UQHealthCircleMessageVC::request(const PageLoad<UQHealthCircleMsgModel>& page)
{
    if (isRepliesToMe())
        return UQHealthVCRequest::getHealthCircleMessage(page.number, page.size, page.success, page.failure);
    UQHealthVCRequest::getHomePageMsgInfo(ZVUser_Info::getUserInfo().my_User_id, page.number, page.size,
                                          page.success, page.failure);
}

void UQHealthCircleMessageVC::measure(const PageRequest& page)
{
    if (page.isFirst)
        heights.clear();
    const qreal commentSize = isRepliesToMe() ? Theme::HeadingSize : Theme::LeadSize;
    const QList<UQHealthCircleMsgModel>& items = messages.items();
    heights.resize(std::min(heights.size(), items.size()));
    while (heights.size() < items.size())
        heights.append(UQCircleMessageFooterView::heightsOf(items[heights.size()], commentSize));
}

View* UQHealthCircleMessageVC::rowAt(RowIndex index)
{
    auto* cell = tableView->reuse<CircleMessageCell>();
    cell->delegate.didTapUserIcon = {this, &UQHealthCircleMessageVC::openWriter};
    cell->delegate.repeat = {this, &UQHealthCircleMessageVC::repeat};
    cell->gotoDetail = {this, &UQHealthCircleMessageVC::gotoDetail};
    cell->show(messages.items()[index.row], heights.value(index.row), isRepliesToMe());
    return cell;
}

void UQHealthCircleMessageVC::openWriter(const QString& userId)
{
    routes::push(routes::PersonalPage{.userId = userId});
}

void UQHealthCircleMessageVC::repeat(const UQHealthCircleMsgModel& message)
{
    routes::push(routes::ReplyToMessage{.tieziId = message.tieZiInfo.tieziId,
                                        .replyId = message.replyId,
                                        .answerId = message.answerId,
                                        .userId = message.userId,
                                        .nickName = message.nickName,
                                        .isFromMessageVC = true});
}

void UQHealthCircleMessageVC::gotoDetail(const UQHealthCircleMsgModel& message)
{
    routes::push(routes::Post{.contentId = message.tieZiInfo.tieziId, .countsPageView = false});
}
