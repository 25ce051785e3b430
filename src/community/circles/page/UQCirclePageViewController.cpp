#include "community/circles/page/UQCirclePageViewController.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "api/CircleCalls.h"
#include "api/CirclePostCalls.h"
#include "community/circles/CircleSearch.h"
#include "community/circles/cells/CirclePageRows.h"
#include "community/circles/cells/PostButton.h"
#include "community/circles/page/TopicPageViews.h"
#include "community/circles/page/UQTalkingDetailHeaderView.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "routes/PostsRoutes.h"
#include "routes/WebRoutes.h"
#include "services/LoginGate.h"
#include "services/PublicStatistics.h"
#include "share/ShareHelpers.h"
#include "share/ShareSheet.h"
#include "ui/Theme.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"

namespace {

using CirclePage = UQCirclePageViewController;
using Post = UQCircleContentModel;

constexpr int PageSize = 10;
constexpr int MostPinnedOfCircle = 3;
constexpr qreal BottomBarHeight = 49;
constexpr qreal JoinWidth = 90;
constexpr auto PageTime = "健康圈每个圈子详情页的浏览时间";

const std::array<std::pair<const char*, const char*>, 4> ShareEvents{{
    {"healthcircle_topicdetailpage_share_clickrate：healthcircle_topicdetailpage_share_friendcircle_clickrate",
     "健康圈话题详情页分享点击量：健康圈话题详情页分享朋友圈点击量"},
    {"healthcircle_topicdetailpage_share_clickrate：healthcircle_topicdetailpage_share_wechatfriend_clickrate",
     "健康圈话题详情页分享点击量：健康圈话题详情页分享微信好友点击量"},
    {"healthcircle_topicdetailpage_share_clickrate：healthcircle_topicdetailpage_share_weibo_clickrate",
     "健康圈话题详情页分享点击量：健康圈话题详情页分享微博点击量"},
    {"healthcircle_topicdetailpage_share_clickrate：healthcircle_topicdetailpage_share_qq_clickrate",
     "健康圈话题详情页分享点击量：健康圈话题详情页分享QQ点击量"},
}};

template <class Record>
CirclePage::Entry entryOf(const Record& record, qreal height)
{
    return {.record = record, .height = height};
}

QList<CirclePage::Entry> entriesOf(const std::optional<UQMoreCircleModel>& circle, const QList<Post>& posts)
{
    QList<CirclePage::Entry> entries;
    if (circle)
        entries << entryOf(*circle, UQHomePageCircleInfoHeaderView::Height);
    for (const PostRow& row : PostRow::measured(posts))
        entries << entryOf(row, 0);
    return entries;
}

QList<CirclePage::Entry> entriesOf(const std::optional<UQTalkingModel>& talking, const QList<Post>& posts)
{
    QList<CirclePage::Entry> entries;
    if (talking)
        entries << entryOf(*talking, UQTalkingDetailHeaderView::heightFor(*talking));
    for (const PostRow& row : PostRow::measured(posts))
        entries << entryOf(row, 0);
    return entries;
}

const PostRow* postOf(const CirclePage::Entry& entry)
{
    return std::get_if<PostRow>(&entry.record);
}

} // namespace

UQCirclePageViewController::UQCirclePageViewController(const routes::Circle& route)
    : circleType(UQCircleTypeModel{.typeId = route.typeId, .circle = route.name}),
      joinOrQuitReport(route.joinOrQuitCircle)
{
}

UQCirclePageViewController::UQCirclePageViewController(const routes::Topic& route)
    : talking{.talkingId = route.talkingId, .talkingName = route.talkingName}
{
}

void UQCirclePageViewController::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    layoutList();
    if (isShowWithTalking()) {
        navgationView->hide();
        topView = add<TopicTopBar>({0, 0, Screen::Width, Screen::NavBarHeight},
                                   Action{this, [this] { goBack(); }}, Action{this, &CirclePage::share});
        topView->setTitle('#' + talking.talkingName + '#');
        addPostButton(this, bounds(), {this, &CirclePage::postTalking});
        collectionView->setContentInset({.bottom = PostButtonRoom});
    } else {
        analyticsName = PageTime;
        setCurrentTitle(circleType->circle);
        setRightBy(Picture::glyph(0xE606, 22, Theme::HintText), "搜索", {this, &CirclePage::searchBtnClick});
        layoutBottomBar();
    }
    Notifications::LoginStatusChange.observe({this, &CirclePage::userStatusChanged});
    detailList.reload();
}

void UQCirclePageViewController::updateStatusBar()
{
    if (topView)
        statusBarStyle = topView->isOpaque() ? StatusBarStyle::Dark : StatusBarStyle::Light;
    UQTableListSuperVC::updateStatusBar();
}

// The rows

UQMoreCircleModel* UQCirclePageViewController::circleRecord()
{
    auto& items = detailList.items();
    return items.isEmpty() ? nullptr : std::get_if<UQMoreCircleModel>(&items.first().record);
}

UQTalkingModel* UQCirclePageViewController::talkingRecord()
{
    auto& items = detailList.items();
    return items.isEmpty() ? nullptr : std::get_if<UQTalkingModel>(&items.first().record);
}

int UQCirclePageViewController::headCount() const
{
    const auto& items = detailList.items();
    return items.isEmpty() || postOf(items.first()) ? 0 : 1;
}

bool UQCirclePageViewController::isHead(int section) const
{
    return section == 0 && headCount() == 1;
}

int UQCirclePageViewController::rowCount(int section) const
{
    if (!isHead(section))
        return 1;
    const int pinned = int(topList.size());
    return isShowWithTalking() ? pinned : 1 + std::min(pinned, MostPinnedOfCircle);
}

UQCirclePageViewController::Row UQCirclePageViewController::rowAt(RowIndex index) const
{
    if (!isHead(index.section))
        return {RowKind::Post, index.section};
    if (!isShowWithTalking() && index.row == 0)
        return {RowKind::Manager, 0};
    return {RowKind::Pinned, index.row - (isShowWithTalking() ? 0 : 1)};
}

PostPlacement UQCirclePageViewController::placementOf(int section) const
{
    if (isShowWithTalking())
        return {};
    // In a circle the first post joins the head, with a line under the pinned rows when there are some.
    const bool isFirst = section == headCount();
    return {.hasBand = !isFirst, .hasTopLine = isFirst && !topList.isEmpty(), .inOwnCircle = true};
}

qreal UQCirclePageViewController::heightOf(RowIndex index) const
{
    const Row at = rowAt(index);
    const auto& items = detailList.items();
    switch (at.kind) {
    case RowKind::Manager: {
        const auto& circle = std::get<UQMoreCircleModel>(items.first().record);
        return circle.manager ? UQCellTopDesCell::Height : UQCellTopDesCell::EmptyHeight;
    }
    case RowKind::Pinned:
        return UQCircleTopInfoCell::Height;
    case RowKind::Post:
        return postOf(items[at.index])->height(placementOf(index.section));
    }
    return 0;
}

View* UQCirclePageViewController::headerFor(int section)
{
    auto& items = detailList.items();
    if (!isHead(section))
        return nullptr;
    if (const auto* circle = circleRecord()) {
        auto* header = collectionView->reuse<UQHomePageCircleInfoHeaderView>();
        header->didTapButton = {this, [this](const UQMoreCircleModel&) { didTapButton(); }};
        header->initHeader(*circle);
        return header;
    }
    auto* header = collectionView->reuse<UQTalkingDetailHeaderView>();
    header->didTapDetail = {this, &CirclePage::didTapDetail};
    header->initTalkingDetailHeaderView(std::get<UQTalkingModel>(items.first().record));
    return header;
}

View* UQCirclePageViewController::viewFor(RowIndex index)
{
    const Row at = rowAt(index);
    auto& items = detailList.items();
    switch (at.kind) {
    case RowKind::Manager: {
        auto* cell = collectionView->reuse<UQCellTopDesCell>();
        cell->show(circleRecord()->manager);
        return cell;
    }
    case RowKind::Pinned: {
        auto* cell = collectionView->reuse<UQCircleTopInfoCell>();
        cell->show(topList.at(at.index).descp, at.index > 0);
        return cell;
    }
    case RowKind::Post: {
        auto* cell = collectionView->reuse<PostCell>(postDelegate());
        if (const auto* circle = circleRecord())
            cell->header->isAdmin = circle->isAdmin;
        cell->header->isShowManagerOperate = !isShowWithTalking();
        cell->showPost(*postOf(items[at.index]), placementOf(index.section));
        return cell;
    }
    }
    return nullptr;
}

// Loading

void UQCirclePageViewController::layoutList()
{
    tableBackColor = Theme::GroupedBackground;
    const qreal top = isShowWithTalking() ? 0 : Screen::NavBarHeight;
    collectionView = addTable(bounds().adjusted(0, top, 0, 0));
    collectionView->showsSeparators = false;
    // The circle's head scrolls away with the manager and pinned rows under it.
    collectionView->stickyHeaders = false;
    // Section 0 is the head, with the circle's manager and pinned posts; each post has a section of its own.
    collectionView->sectionCount = [this] { return int(detailList.items().size()); };
    collectionView->rowCount = [this](int section) { return rowCount(section); };
    collectionView->heightFor = [this](RowIndex index) { return heightOf(index); };
    collectionView->rowFor = [this](RowIndex index) { return viewFor(index); };
    collectionView->headerHeightFor = [this](int section) {
        return isHead(section) ? detailList.items().first().height : 0;
    };
    collectionView->headerFor = [this](int section) { return headerFor(section); };
    collectionView->onSelect = {this, &CirclePage::didSelect};
    collectionView->didScroll.connect({this, &CirclePage::scrolled});

    // A circle or topic that exists has its head, so the list is empty only where the server has none by
    // that id; a first page that fails shows the load-failed view, and a later one a toast.
    detailList.attach(
        collectionView,
        {.paging = {.pageSize = PageSize, .end = ListEnd::ShortPage}, .toast = FailureToast::Never},
        [this](const PageLoad<Entry>& page) { requestPage(page); });
    detailList.header()->setBackgroundColor(Theme::GroupedBackground);
    detailList.onLoaded = {this, &CirclePage::loaded};
    detailList.onFailed = {this, [this](const RequestError& error) {
                               hideAllHuds(this);
                               if (!detailList.items().isEmpty() && !error.message().isEmpty())
                                   showError(error.message(), this);
                           }};
}

void UQCirclePageViewController::layoutBottomBar()
{
    bottomView = add<View>({0, bounds().height() - BottomBarHeight, Screen::Width, BottomBarHeight});
    bottomView->setBackgroundColor(Qt::white);
    bottomView->add<Hairline>({0, 0, Screen::Width, Hairline::Thickness});
    bottomView->hide();

    postCircleContainer = bottomView->add<View>({0, 0, JoinWidth + 2 * Screen::SideMargin, BottomBarHeight});
    auto* joinButton =
        postCircleContainer->add<Button>({Screen::SideMargin, 8, JoinWidth, BottomBarHeight - 16}, "加入圈子",
                                         TextStyle{.size = Theme::LeadSize, .color = Theme::Blue});
    joinButton->setCornerRadius(4);
    joinButton->setBorder(Theme::Blue, 1);
    joinButton->setOnTap({this, &CirclePage::joinCircle});

    auto* post = postButton =
        bottomView->add<Button>({}, "发帖", TextStyle{.size = Theme::LeadSize, .color = Qt::white});
    post->setBackgroundColor(Theme::Blue);
    post->setCornerRadius(4);
    post->setOnTap({this, &CirclePage::postTalking});
}

void UQCirclePageViewController::requestPage(const PageLoad<Entry>& page)
{
    const int serial = page.serial;
    if (isShowWithTalking()) {
        const auto arrived = [this, page, serial](const TalkingDetail& detail) {
            pendingPinned[serial] = detail.pinned;
            page.success(entriesOf(detail.subject, detail.posts));
        };
        UQHealthVCRequest::getTalkingDetail(talking.talkingId, page.number, page.size, {this, arrived},
                                            page.failure);
    } else {
        const auto arrived = [this, page, serial](const CircleDetail& detail) {
            pendingPinned[serial] = detail.pinned;
            page.success(entriesOf(detail.subject, detail.posts));
        };
        UQHealthVCRequest::getCircleDetail(circleType->typeId, page.number, page.size, {this, arrived},
                                           page.failure);
    }
}

void UQCirclePageViewController::loaded(const PageRequest& page)
{
    const QList<UQPinnedPostModel> pinned = pendingPinned.take(page.serial);
    if (page.isFirst) {
        pendingPinned.clear();
        topList = pinned;
    } else {
        topList << pinned;
    }
    if (const auto* topic = talkingRecord()) {
        talking = *topic;
        topView->setTitle('#' + talking.talkingName + '#');
    }
    if (const auto* circle = circleRecord()) {
        setCurrentTitle(circle->circleName);
        if (page.isFirst) {
            bottomView->show();
            collectionView->setHeight(bounds().height() - Screen::NavBarHeight - BottomBarHeight);
            initPostCircleContainer();
        }
    }
    hideAllHuds(this);
}

void UQCirclePageViewController::userStatusChanged()
{
    if (ZVUser_Info::hasLogin())
        detailList.reload();
}

void UQCirclePageViewController::initPostCircleContainer()
{
    const auto* circle = circleRecord();
    if (!circle || !postCircleContainer)
        return;
    postCircleContainer->setVisible(!circle->isJoin);
    const qreal left =
        circle->isJoin ? Screen::SideMargin : postCircleContainer->right() + Screen::SideMargin;
    postButton->setFrame({left, 8, Screen::Width - Screen::SideMargin - left, BottomBarHeight - 16});
}

// Taps

void UQCirclePageViewController::didSelect(RowIndex index)
{
    const Row at = rowAt(index);
    if (at.kind == RowKind::Manager) {
        if (const auto* circle = circleRecord(); circle && circle->manager)
            routes::push(routes::CircleManagers{.typeId = circle->circleId});
    } else if (at.kind == RowKind::Pinned) {
        openPinned(topList.at(at.index).post);
    }
}

PostDelegate UQCirclePageViewController::postDelegate()
{
    PostDelegate delegate = usualPostDelegate(this, {this, &CirclePage::openPost}, {this, &CirclePage::edit});
    delegate.gotoCirclePage = {
        this, [](const Post& post) {
            routes::push(routes::Topic{.talkingId = post.topicId.toLongLong(), .talkingName = post.topic});
        }};
    delegate.topCircle = {this, &CirclePage::topCircle};
    delegate.deleteCircle = {this, &CirclePage::deleteCircle};
    return delegate;
}

void UQCirclePageViewController::openPost(const Post& post)
{
    const auto isJoinOrQuitCircle = [this](bool isJoin) {
        // A topic has no membership of its own.
        if (auto* circle = circleRecord()) {
            circle->isJoin = isJoin;
            initPostCircleContainer();
            detailList.itemsChanged();
        }
    };
    routes::Post detail = detailOfListedPost(this, post, [this](const PostEdit& change) { edit(change); });
    detail.isFromCircle = !isShowWithTalking();
    detail.isJoinOrQuitCircle = {this, isJoinOrQuitCircle};
    routes::push(detail);
}

void UQCirclePageViewController::didTapDetail(const UQTalkingModel& topic)
{
    if (!topic.h5Url.isEmpty())
        routes::push(routes::Web{
            .url = topic.h5Url, .title = "话题详情", .needHideShare = true, .cat_title = "话题详情"});
}

void UQCirclePageViewController::openPinned(const Post& post)
{
    routes::push(routes::Post{.contentId = post.contentId, .topicId = post.topicId, .isFromCircle = true});
}

void UQCirclePageViewController::edit(const PostEdit& change)
{
    detailList.update([](const Entry& entry) { return postOf(entry) != nullptr; },
                      [&change](Entry& entry) { change(std::get<PostRow>(entry.record).post); });
}

// Membership and posting

void UQCirclePageViewController::joinCircle()
{
    Analytics::event("jkqdjjrdj", "健康圈“点击加入”点击量");
    PublicConfig::authenticateRun({this, &CirclePage::didTapButton});
}

void UQCirclePageViewController::didTapButton()
{
    const auto* circle = circleRecord();
    if (!circle)
        return;
    if (!circle->isJoin)
        return joinOrQuitCircle(1);
    UQAlertController::showActionSheet({}, "取消", "退出圈子", {}, {this, [this](int index, const QString&) {
                                                                        if (index == 0)
                                                                            joinOrQuitCircle(1);
                                                                    }});
}

void UQCirclePageViewController::joinOrQuitCircle(int falg)
{
    // Always the present head record: a reload may have replaced the one that was shown when the user tapped.
    const auto* circle = circleRecord();
    if (!circle)
        return;
    const qint64 circleId = circle->circleId;
    const bool wasJoined = circle->isJoin;
    const auto joined = [this, circleId, wasJoined, falg] {
        hideAllHuds(this);
        auto* head = circleRecord();
        if (!head || head->circleId != circleId)
            return;
        head->isJoin = !wasJoined;
        const UQMoreCircleModel changed = *head;
        detailList.itemsChanged();
        joinOrQuitReport(changed);
        Notifications::DidJoinOrQuitCircle.post();
        initPostCircleContainer();
        if (changed.isJoin && falg == 2)
            openPostingPage();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        showError(error.message(), this);
    };
    showLoadingGif(this);
    UQHealthVCRequest::joinAndQuitCircle(QString::number(circleId), wasJoined, {this, joined},
                                         {this, failed});
}

void UQCirclePageViewController::postTalking()
{
    if (isShowWithTalking()) {
        Analytics::event("healthcircle_topicdetailpage_post_clickrate", "健康圈话题详情页发帖的点击数");
        return PublicConfig::authenticateRun({this, &CirclePage::openPostingPage});
    }
    postTopic();
}

void UQCirclePageViewController::postTopic()
{
    PublicStatistics::clickEvent(StatisticsArea::Circles, "3");
    Analytics::event("healthcircle_circledetailpage_post_clickrate", "健康圈圈子详情页发帖的点击量");
    PublicConfig::authenticateRun({this, [this] {
                                       const auto* circle = circleRecord();
                                       if (!circle)
                                           return;
                                       if (circle->isJoin)
                                           return openPostingPage();
                                       UQAlertController::showAlert(
                                           {}, QString("加入\"%1\"圈,并发布帖子").arg(circle->circleName),
                                           "取消", {"确定"}, {this, [this](int index, const QString&) {
                                                                  if (index == 1)
                                                                      joinOrQuitCircle(2);
                                                              }});
                                   }});
}

void UQCirclePageViewController::openPostingPage()
{
    const Callback<const Post&> posted{this, &CirclePage::didPost};
    if (isShowWithTalking()) {
        return routes::push(routes::NewPost{.picksCircleFirst = true,
                                            .talkingId = talking.talkingId,
                                            .talkingName = talking.talkingName,
                                            .didPost = posted});
    }
    routes::push(
        routes::NewPost{.circleId = circleType->typeId, .circleName = circleType->circle, .didPost = posted});
}

void UQCirclePageViewController::didPost(const Post& post)
{
    // A post moved to another circle on the posting page does not belong here.
    if (!isShowWithTalking() && post.circleId != circleType->typeId)
        return;
    if (!headCount())
        return detailList.reload();
    if (auto* topic = talkingRecord()) {
        ++topic->joinCount;
        talking.joinCount = topic->joinCount;
    }
    detailList.items().insert(1, entryOf(PostRow(post), 0));
    detailList.itemsChanged();
}

// Managing posts

void UQCirclePageViewController::topCircle(const Post& post)
{
    const qint64 id = post.contentId;
    if (!post.isTop) {
        const auto circleId = circleRecord() ? circleRecord()->circleId : circleType->typeId;
        return routes::push(routes::PinPost{
            .contentId = id,
            .circleId = circleId,
            .didTopCircle = {this, [this, id](const UQPinnedPostModel& entry) { didTopCircle(id, entry); }}});
    }
    const auto unpinned = [this, id] {
        hideAllHuds(this);
        removeTopListData(id);
        edit(editOfPost(id, [](Post& listed) { listed.isTop = false; }));
    };
    showLoadingGif(this);
    UQHealthVCRequest::cancelTopCircle(id, {this, unpinned},
                                       {this, [this](const RequestError&) { hideAllHuds(this); }});
}

void UQCirclePageViewController::didTopCircle(qint64 contentId, const UQPinnedPostModel& entry)
{
    topList.prepend(entry);
    edit(editOfPost(contentId, [](Post& listed) { listed.isTop = true; }));
}

void UQCirclePageViewController::removeTopListData(qint64 contentId)
{
    for (qsizetype i = 0; i < topList.size(); ++i) {
        if (topList.at(i).id == contentId) {
            topList.removeAt(i);
            return;
        }
    }
}

void UQCirclePageViewController::deleteCircle(const Post& post)
{
    const qint64 id = post.contentId;
    const auto deleted = [this, id] {
        hideAllHuds(this);
        removeTopListData(id);
        detailList.remove(
            [id](const Entry& entry) { return postOf(entry) && postOf(entry)->post.contentId == id; });
        collectionView->reloadData();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        if (!error.message().isEmpty())
            toast(error.message());
    };
    showLoadingGif(this);
    UQHealthVCRequest::deleteTieZi(id, {this, deleted}, {this, failed});
}

// Bar, sharing and search

void UQCirclePageViewController::scrolled()
{
    if (!topView)
        return;
    const bool opaque = collectionView->contentOffset().y() >= TopicTopBar::OpaqueOffset;
    if (opaque == topView->isOpaque())
        return;
    if (opaque)
        topView->showTopView();
    else
        topView->hiddenTopView();
    updateStatusBar();
}

void UQCirclePageViewController::share()
{
    // The link comes with the topic's first page.
    if (talking.shareUrl.isEmpty())
        return toast("话题加载中，请稍后分享");
    showShareSheet({this, [this](int index) {
                        Analytics::event(ShareEvents.at(index).first, ShareEvents.at(index).second);
                        PublicConfig::shareWork(index + 1, talking.shareUrl, '#' + talking.talkingName + '#',
                                                talking.des);
                    }});
}

void UQCirclePageViewController::searchBtnClick()
{
    PublicStatistics::clickEvent(StatisticsArea::Circles, "2");
    Analytics::event("jkqsyssdj", "健康圈首页“搜索”点击量");
    searchVC = openCircleSearch(*this, {this, &CirclePage::cancelBtnClick});
}

void UQCirclePageViewController::cancelBtnClick()
{
    searchVC = nullptr;
}
