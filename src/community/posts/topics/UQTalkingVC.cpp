#include "community/posts/topics/UQTalkingVC.h"

#include "api/CircleCalls.h"
#include "community/posts/topics/UQTalkingCell.h"
#include "platform/clients/Analytics.h"
#include "platform/scroll/ListView.h"
#include "routes/CirclesRoutes.h"
#include "ui/Theme.h"

namespace {

constexpr int PageSize = 10;
constexpr qreal TopGap = 8;

} // namespace

void UQTalkingVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("话题");
    tableBackColor = Theme::GroupedBackground;
    tableView = addTable();
    tableView->showsSeparators = false;
    tableView->rowHeight = UQTalkingCell::Height;
    tableView->headerHeightFor = [](int) { return TopGap; };
    tableView->bind<UQTalkingCell>(topics.items(), &UQTalkingCell::initCell, {this, &UQTalkingVC::openTopic});
    topics.attach(tableView,
                  {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .showsFailedView = false},
                  [this](const PageLoad<UQTalkingModel>& page) { request(page); });
    topics.reload();
}

void UQTalkingVC::request(const PageLoad<UQTalkingModel>& page)
{
    UQHealthVCRequest::getTalkingList(page.number, page.size, page.success, page.failure);
}

void UQTalkingVC::openTopic(const UQTalkingModel& talking)
{
    Analytics::event("healthcircle_alltopic_clickrate", "健康圈所有话题点击量");
    routes::push(routes::Topic{.talkingId = talking.talkingId, .talkingName = talking.talkingName});
}
