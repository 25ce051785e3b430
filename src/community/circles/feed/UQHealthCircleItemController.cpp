#include "community/circles/feed/UQHealthCircleItemController.h"

#include "Common/Notifications.h"
#include "api/CirclePostCalls.h"
#include "community/circles/CircleSearch.h"
#include "community/circles/cells/PostButton.h"
#include "community/circles/feed/FeedStrips.h"
#include "platform/clients/Analytics.h"
#include "routes/PostsRoutes.h"
#include "routes/Routes.h"
#include "services/LoginGate.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

using Feed = UQHealthCircleItemController;
using Post = UQCircleContentModel;

/// Where a list opens after a switch. While the strips are in sight they stay where they are; past them,
/// each list has its own position.
qreal offsetAfterSwitch(qreal present, qreal saved, qreal shared)
{
    return present <= shared ? present : std::max(saved, shared);
}

} // namespace

void UQHealthCircleItemController::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    Notifications::LoginStatusChange.observe({this, &Feed::freshData});
    layoutList();
    if (isHomePage)
        layoutFeed();
    else
        layoutAllPosts();
    addPostButton(this, bounds(), {this, &Feed::postTopic});
    // The last post's counters scroll clear of the button.
    list->setContentInset({.bottom = PostButtonRoom});

    firstRequest();
    if (isHomePage)
        contentListForNewest.list.refresh();
}

void UQHealthCircleItemController::viewDidDisappear()
{
    UQTableListSuperVC::viewDidDisappear();
    if (strips)
        strips->forgetOwnJoins();
}

void UQHealthCircleItemController::layoutList()
{
    PostDelegate delegate = usualPostDelegate(this, {this, &Feed::openPost}, {this, &Feed::edit});
    delegate.didTapGridCell = {this, &Feed::countGridTap};

    tableBackColor = Theme::GroupedBackground;
    list = addTable(bounds().adjusted(0, Screen::NavBarHeight, 0, 0));
    list->showsSeparators = false;
    list->rowCount = [this](int) { return int(shownPosts().list.items().size()); };
    list->heightFor = [this](RowIndex index) {
        return shownPosts().list.items().at(index.row).height({.hasBand = hasBand(index.row)});
    };
    list->rowFor = [this, delegate](RowIndex index) {
        auto* cell = list->reuse<PostCell>(delegate);
        cell->showPost(shownPosts().list.items().at(index.row), {.hasBand = hasBand(index.row)});
        return cell;
    };

    body.emplace(list, RefreshLook::Ring, FetchMoreLook::Arrow);
    body->header->setBackgroundColor(Theme::GroupedBackground);
    body->onPull = {this, [this] {
                        if (strips)
                            strips->reload();
                    }};
    attach(contentList);
    if (isHomePage)
        attach(contentListForNewest);
    body->show(&contentList.list);
}

void UQHealthCircleItemController::attach(Posts& posts)
{
    // The feed has no prompt, and tells a failure over the page once it has posts; until then, as all posts
    // do, it offers a retry.
    const PagedListOptions options =
        isHomePage ? PagedListOptions{.paging = {.pageSize = 10, .end = ListEnd::ShortPage},
                                      .emptyText = {},
                                      .toast = FailureToast::Never}
                   : PagedListOptions{.paging = {.pageSize = 10, .end = ListEnd::ShortPage},
                                      .failedViewDelay = 200ms,
                                      .toast = FailureToast::Never};
    posts.list.attach(*body, options,
                      [this, &posts](const PageLoad<PostRow>& page) { request(posts, page); });
    posts.list.onFailed = {this, [this, &posts](const RequestError& error) { pageFailed(posts, error); }};
}

void UQHealthCircleItemController::layoutFeed()
{
    navgationView->hide();
    strips = list->setHeaderView(new FeedStrips({0, 0, Screen::Width, 0}, this));
    floatingSwitch = add<UQRecomendAndNewestHeaderView>(
        {0, Screen::NavBarHeight, Screen::Width, UQRecomendAndNewestHeaderView::ButtonHeight});
    floatingSwitch->hide();
    floatingSwitch->onSelect = strips->listSwitch->onSelect = {this, &Feed::switchTo};
    highlight(FeedList::Recommended);
    list->didScroll.connect({this, &Feed::updateFloatingSwitch});
    list->reloadData();
    Notifications::DidCommentTieZi.observe({this, &Feed::didChangeHotTieZi});
}

void UQHealthCircleItemController::layoutAllPosts()
{
    setCurrentTitle("全部帖子");
    setRightBy(Picture::glyph(0xE606, 22, Theme::HintText), "搜索", {this, &Feed::searchBtnClick});
    Notifications::DidWatchOrNotPerson.observe({this, &Feed::firstRequest});
}

void UQHealthCircleItemController::firstRequest()
{
    shownPosts().list.reload();
    if (strips)
        strips->reload();
}

void UQHealthCircleItemController::freshData()
{
    // As a pull does: the header loads, and the strips come again with the shown list.
    body->header->beginRefreshing();
}

void UQHealthCircleItemController::request(Posts& posts, const PageLoad<PostRow>& page)
{
    const OnRecords<Post> success{
        this, [page](const QList<Post>& records) { page.success(PostRow::measured(records)); }};
    const OnError& failure = page.failure;
    if (!isHomePage)
        UQHealthVCRequest::getHealthCircleWatchList(page.number, page.size, success, failure);
    else if (&posts == &contentList)
        UQHealthVCRequest::getMyWatchCircleList(page.number, page.size, success, failure);
    else
        UQHealthVCRequest::getHealthHomeNewestCircleList(page.number, page.size, success, failure);
}

void UQHealthCircleItemController::pageFailed(const Posts& posts, const RequestError& error)
{
    if (!isHomePage || !posts.list.isShown() || posts.list.isEmpty())
        return;
    hideAllHuds(this);
    showError(error.message(), this);
}

void UQHealthCircleItemController::switchTo(FeedList wanted)
{
    if (wanted == FeedList::Newest)
        Analytics::event("healthcircle_thelatest_clickrate", "健康圈最新点击量");
    highlight(wanted);
    if (isRecommend == (wanted == FeedList::Recommended))
        return;

    const qreal present = list->contentOffset().y();
    shownPosts().offset = present;
    isRecommend = !isRecommend;
    body->show(&shownPosts().list);
    list->scrollTo({0, offsetAfterSwitch(present, shownPosts().offset, strips->sharedOffset(wanted))}, false);
}

void UQHealthCircleItemController::highlight(FeedList shown)
{
    strips->listSwitch->highlight(shown);
    floatingSwitch->highlight(shown);
}

void UQHealthCircleItemController::updateFloatingSwitch()
{
    floatingSwitch->setVisible(list->contentOffset().y() >= strips->floatingOffset());
}

void UQHealthCircleItemController::countGridTap(int index) const
{
    Analytics::event("Healthcircle_Homepagposttopic_click", "健康圈首页帖子中话题点击量");
    if (isHomePage && index == 0)
        Analytics::event("Healthcircle_Homepagefirstpost_click", "健康圈首页第一个帖子点击量");
}

void UQHealthCircleItemController::openPost(const Post& post)
{
    if (!isHomePage)
        Analytics::event("jkqgzltzdj", "健康圈“关注”栏帖子点击量");
    else if (isRecommend)
        Analytics::event("healthcircle_recommendedposts_clickrate", "健康圈推荐页帖子点击量");
    else
        Analytics::event("healthcircle_thelatestposts_clickrate", "健康圈最新页帖子点击量");

    routes::Post detail = detailOfListedPost(this, post, [this](const PostEdit& change) { edit(change); });
    detail.countsPageView = false;
    routes::push(detail);
}

void UQHealthCircleItemController::edit(const PostEdit& change)
{
    for (Posts* posts : {&contentList, &contentListForNewest})
        posts->list.update([](const PostRow&) { return true; },
                           [&change](PostRow& row) { change(row.post); });
}

void UQHealthCircleItemController::didChangeHotTieZi(qint64 tieZiId)
{
    if (!isRecommend)
        return;
    QList<PostRow>& rows = contentList.list.items();
    std::stable_partition(rows.begin(), rows.end(),
                          [tieZiId](const PostRow& row) { return row.post.contentId == tieZiId; });
    contentList.list.itemsChanged();
}

void UQHealthCircleItemController::postTopic()
{
    PublicStatistics::clickEvent(StatisticsArea::Circles, "3");
    Analytics::event("healthcircle_homepage_post_clickrate", "健康圈首页发帖的点击量");
    PublicConfig::authenticateRun(
        {this, [this] {
             routes::push(routes::NewPost{.picksCircleFirst = true, .didPost = {this, &Feed::didPost}});
         }});
}

void UQHealthCircleItemController::didPost(const Post& post)
{
    // What is recommended is the server's choice.
    if (isHomePage && isRecommend)
        return;
    shownPosts().list.items().prepend(PostRow(post));
    shownPosts().list.itemsChanged();
}

void UQHealthCircleItemController::searchBtnClick()
{
    PublicStatistics::clickEvent(StatisticsArea::Circles, "2");
    Analytics::event("jkqsyssdj", "健康圈首页“搜索”点击量");
    openCircleSearch(*this);
}
