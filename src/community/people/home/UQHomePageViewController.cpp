#include "community/people/home/UQHomePageViewController.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "api/CircleCalls.h"
#include "api/CirclePeopleCalls.h"
#include "api/CirclePostCalls.h"
#include "community/circles/cells/UQCircleCell.h"
#include "community/people/home/UQHomePageUserInfoHeaderView.h"
#include "community/people/messages/CircleMessageCell.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "routes/AccountRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/PostsRoutes.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

using HomePage = UQHomePageViewController;
using MessageRow = HomePage::MessageRow;
using ShowType = HomePage::ShowType;
using Post = UQCircleContentModel;

constexpr int PageSize = 10;
constexpr qreal W = Screen::Width;
/// From this offset the bar is white, with the user's name, and the tabs stay under it.
constexpr qreal OpaqueOffset = 126;
/// Where an empty list says so, below the header.
constexpr qreal PromptOffset = 122;
constexpr qreal TipHeight = 250;
constexpr qreal BarButtonSize = 44;
constexpr qreal TitleMargin = 64;

// The circles' rows: a lone one is taller, and the first and last stand apart from the page's edges.
constexpr qreal LoneCircleHeight = 88;
constexpr qreal FirstCircleHeight = 73;
constexpr qreal LastCircleHeight = 85;
constexpr qreal CircleHeight = 70;
constexpr qreal FirstCircleGap = 8;

QList<MessageRow> measured(const QList<UQHealthCircleMsgModel>& messages)
{
    QList<MessageRow> rows;
    for (const UQHealthCircleMsgModel& message : messages)
        rows << MessageRow{message, UQCircleMessageFooterView::heightsOf(message, Theme::LeadSize)};
    return rows;
}

/// What a facade hands the page: the page's rows made from its records.
template <class Row, class Record>
Callback<const QList<Record>&> rowsFor(QObject* owner, const PageLoad<Row>& page,
                                       QList<Row> (*make)(const QList<Record>&))
{
    return {owner, [success = page.success, make](const QList<Record>& records) { success(make(records)); }};
}

qreal circleHeight(int row, int count)
{
    if (count == 1)
        return LoneCircleHeight;
    if (row == 0)
        return FirstCircleHeight;
    return row == count - 1 ? LastCircleHeight : CircleHeight;
}

/// The one's own empty posts or favourites: a picture, a line and, for posts, the way to write one.
class EmptyTip : public View {
public:
    explicit EmptyTip(const Frame& frame)
        : View(frame),
          tipIcon(add<ImageView>({(W - 120) / 2, 40, 120, 100})),
          tipLabel(add<Label>(
              {0, 150, W, 20}, QString(),
              TextStyle{.size = Theme::BodySize, .color = Theme::PromptText, .align = Qt::AlignCenter})),
          postTopicButton(add<Button>({(W - 120) / 2, 185, 120, 36}, "去发帖",
                                      TextStyle{.size = Theme::LeadSize, .color = Qt::white}))
    {
        setBackgroundColor(Theme::GroupedBackground);
        postTopicButton->filled(Theme::Blue, 5);
    }

    void show(bool isPosts, Action post)
    {
        tipIcon->setPicture(isPosts ? "no_post_content" : "no_collection");
        tipLabel->setText(isPosts ? "你还没有发表任何帖子哦" : "你还没有收藏任何任何帖子哦");
        postTopicButton->setVisible(isPosts);
        postTopicButton->setOnTap(std::move(post));
    }

private:
    ImageView* const tipIcon;
    Label* const tipLabel;
    Button* const postTopicButton;
};

} // namespace

/// Clear over the header, white with the user's name once the page has scrolled.
class PersonalTopBar : public View {
public:
    PersonalTopBar(const Frame& frame, Action back)
        : View(frame),
          backButton(add<Button>({0, frame.height() - BarButtonSize, BarButtonSize, BarButtonSize})),
          titleLabel(add<Label>(
              {TitleMargin, frame.height() - BarButtonSize, frame.width() - 2 * TitleMargin, BarButtonSize},
              QString(), TextStyle{.size = Theme::TitleSize, .bold = true, .align = Qt::AlignHCenter})),
          line(add<Hairline>({0, frame.height() - Hairline::Thickness, frame.width(), Hairline::Thickness}))
    {
        backButton->setAccessibleName("返回");
        backButton->setOnTap(std::move(back));
        setOpaque(false);
    }

    void setTitle(const QString& title) { titleLabel->setText(title); }
    bool isOpaque() const { return opaque; }

    void setOpaque(bool isOpaque)
    {
        opaque = isOpaque;
        setBackgroundColor(isOpaque ? QColor(Qt::white) : QColor(Qt::transparent));
        line->setVisible(isOpaque);
        backButton->setPicture(Picture(isOpaque ? "back" : "back_white"));
        titleLabel->setTextColor(isOpaque ? Theme::Text : QColor(Qt::transparent));
    }

private:
    Button* const backButton;
    Label* const titleLabel;
    Hairline* const line;
    bool opaque = true;
};

UQHomePageViewController::UQHomePageViewController(const routes::PersonalPage& route) : userId(route.userId)
{
    tableBackColor = Theme::GroupedBackground;
}

void UQHomePageViewController::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    navgationView->hide();
    layoutList();
    topView = add<PersonalTopBar>({0, 0, W, Screen::NavBarHeight}, Action{this, [this] { goBack(); }});
    Notifications::LoginStatusChange.observe({this, &HomePage::userStatusChanged});
    getUserInfo();
}

void UQHomePageViewController::viewWillAppear()
{
    // The counts follow what was changed elsewhere.
    if (isMe())
        getUserInfo();
    UQTableListSuperVC::viewWillAppear();
}

void UQHomePageViewController::updateStatusBar()
{
    if (topView)
        statusBarStyle = topView->isOpaque() ? StatusBarStyle::Dark : StatusBarStyle::Light;
    UQTableListSuperVC::updateStatusBar();
}

ListSource* UQHomePageViewController::sourceOf(ShowType type)
{
    switch (type) {
    case ShowType::Posts:
        return &circleInfoLists;
    case ShowType::Second:
        return isMe() ? static_cast<ListSource*>(&storeList) : &msgList;
    case ShowType::Circles:
        return &myCircles;
    case ShowType::MyReplies:
        return &contentList;
    }
    return nullptr;
}

int UQHomePageViewController::chosenTab() const
{
    switch (showType) {
    case ShowType::MyReplies:
        return 0;
    case ShowType::Posts:
        return 1;
    case ShowType::Second:
        return isMe() ? 2 : 0;
    case ShowType::Circles:
        return 2;
    }
    return 0;
}

// Loading

void UQHomePageViewController::layoutList()
{
    collectionView = addTable(bounds());
    collectionView->showsSeparators = false;
    collectionView->rowCount = [this](int) { return rowCount(); };
    collectionView->heightFor = [this](RowIndex index) { return heightOf(index.row); };
    collectionView->rowFor = [this](RowIndex index) { return viewFor(index.row); };
    collectionView->onSelect = {this, [this](RowIndex index) {
                                    if (kindOf(index.row) == Kind::Circle)
                                        openCircle(myCircles.items().at(index.row - 1));
                                }};
    collectionView->didScroll.connect({this, &HomePage::scrolled});

    body = new ListBody(collectionView);
    body->setParent(this);
    const Paging paging{.pageSize = PageSize, .end = ListEnd::ShortPage};
    const PagedListOptions quiet{.paging = paging,
                                 .emptyText = {},
                                 .emptyOffset = PromptOffset,
                                 .showsFailedView = false,
                                 .toast = FailureToast::Never};
    PagedListOptions replies = quiet;
    replies.emptyText = "暂无数据!";
    contentList.attach(*body, replies, [this](const PageLoad<MessageRow>& page) { loadSendMsg(page); });
    msgList.attach(*body, quiet, [this](const PageLoad<MessageRow>& page) { loadMsg(page); });
    PagedListOptions posts = quiet;
    posts.toast = FailureToast::Always;
    circleInfoLists.attach(*body, posts, [this](const PageLoad<PostRow>& page) { getCircleList(page); });
    storeList.attach(*body, quiet, [this](const PageLoad<PostRow>& page) { loadStoreTieZi(page); });
    PagedListOptions circles = quiet;
    circles.paging.end = ListEnd::SinglePage;
    myCircles.attach(*body, circles,
                     [this](const PageLoad<UQMoreCircleModel>& page) { getOthersCircles(page); });

    const auto track = [this](auto& list) {
        list.onLoaded = {this, [this, source = static_cast<ListSource*>(&list)](const PageRequest&) {
                             answered.insert(source);
                         }};
    };
    track(contentList);
    track(msgList);
    track(circleInfoLists);
    track(storeList);
    track(myCircles);
    msgList.setEmptyText("暂无数据");
    myCircles.setEmptyText("暂无数据");
}

void UQHomePageViewController::getUserInfo()
{
    showLoadingGif(this);
    UQHealthVCRequest::getHomePageInfo(userId, {this, &HomePage::didGetUserInfo},
                                       {this, [this](const RequestError&) { hideAllHuds(this); }});
}

void UQHomePageViewController::didGetUserInfo(const UQHomePageInfoModel& info)
{
    const bool isFirstLoad = !userInfo;
    const bool wasMe = isMe();
    userInfo = info;
    hideAllHuds(this);
    topView->setTitle(info.nickName);
    initCircleInfoView();
    // A login may turn another user's page into one's own, or back: the lists then mean something else.
    if (isFirstLoad || wasMe != info.isMe)
        return startAgain();
    redraw();
}

void UQHomePageViewController::userStatusChanged()
{
    if (ZVUser_Info::hasLogin())
        getUserInfo();
}

void UQHomePageViewController::startAgain()
{
    contentList.clear();
    msgList.clear();
    circleInfoLists.clear();
    storeList.clear();
    myCircles.clear();
    // One's own empty posts show a tip with the way to write one instead.
    circleInfoLists.setEmptyText(isMe() ? QString() : QString("暂无数据"));
    started.clear();
    answered.clear();
    showList(isMe() ? ShowType::MyReplies : ShowType::Second);
}

void UQHomePageViewController::loadSendMsg(const PageLoad<MessageRow>& page)
{
    UQHealthVCRequest::getHomePageMsgInfo(ZVUser_Info::getUserInfo().my_User_id, page.number, page.size,
                                          rowsFor(this, page, &measured), page.failure);
}

void UQHomePageViewController::loadMsg(const PageLoad<MessageRow>& page)
{
    UQHealthVCRequest::getHomePageMsgInfo(userInfo->userId, page.number, page.size,
                                          rowsFor(this, page, &measured), page.failure);
}

void UQHomePageViewController::getCircleList(const PageLoad<PostRow>& page)
{
    UQHealthVCRequest::getCircleList(userId, page.number, page.size, rowsFor(this, page, &PostRow::measured),
                                     page.failure);
}

void UQHomePageViewController::loadStoreTieZi(const PageLoad<PostRow>& page)
{
    UQHealthVCRequest::getHomeStoreTieZi(userInfo->userId, page.number, page.size,
                                         rowsFor(this, page, &PostRow::measured), page.failure);
}

void UQHomePageViewController::getOthersCircles(const PageLoad<UQMoreCircleModel>& page)
{
    UQHealthVCRequest::getOthersCircleList(userInfo->userId, page.success, page.failure);
}

// Tabs

void UQHomePageViewController::didTapCircleInfo()
{
    if (!userInfo)
        return;
    contentList.setEmptyText("暂无数据");
    showList(isMe() ? ShowType::MyReplies : ShowType::Second);
}

void UQHomePageViewController::didTapCircle()
{
    if (userInfo)
        showList(ShowType::Posts);
}

void UQHomePageViewController::didTapWatch()
{
    if (userInfo)
        showList(isMe() ? ShowType::Second : ShowType::Circles);
}

void UQHomePageViewController::showList(ShowType type)
{
    showType = type;
    ListSource* source = sourceOf(type);
    if (circleInfoView)
        circleInfoView->setSendHightRow(chosenTab());
    // A tab's list loads once; then only fetching more adds to it.
    const bool isFirst = !started.contains(source);
    started.insert(source);
    body->show(source);
    if (isFirst)
        source->refresh();
}

void UQHomePageViewController::redraw()
{
    collectionView->reloadData();
}

// Rows

bool UQHomePageViewController::showsTip() const
{
    if (!userInfo || !userInfo->isMe)
        return false;
    if (showType == ShowType::Posts)
        return answered.contains(&circleInfoLists) && circleInfoLists.isEmpty();
    if (showType == ShowType::Second)
        return answered.contains(&storeList) && storeList.isEmpty();
    return false;
}

const QList<PostRow>& UQHomePageViewController::shownPosts() const
{
    return showType == ShowType::Posts ? circleInfoLists.items() : storeList.items();
}

const QList<MessageRow>& UQHomePageViewController::shownReplies() const
{
    return showType == ShowType::MyReplies ? contentList.items() : msgList.items();
}

UQHomePageViewController::Kind UQHomePageViewController::kindOf(int row) const
{
    if (row == 0)
        return Kind::Header;
    if (showsTip())
        return Kind::Tip;
    if (showType == ShowType::Circles)
        return Kind::Circle;
    if (showType == ShowType::Posts || (showType == ShowType::Second && isMe()))
        return Kind::Post;
    return Kind::Reply;
}

int UQHomePageViewController::rowCount() const
{
    if (!userInfo)
        return 1;
    if (showsTip())
        return 2;
    switch (kindOf(1)) {
    case Kind::Circle:
        return 1 + int(myCircles.items().size());
    case Kind::Post:
        return 1 + int(shownPosts().size());
    case Kind::Reply:
        return 1 + int(shownReplies().size());
    default:
        return 1;
    }
}

qreal UQHomePageViewController::heightOf(int row) const
{
    switch (kindOf(row)) {
    case Kind::Header:
        return UQHomePageUserInfoHeaderView::Height;
    case Kind::Tip:
        return TipHeight;
    case Kind::Post:
        return shownPosts().at(row - 1).height();
    case Kind::Reply:
        return CircleMessageCell::heightFor(shownReplies().at(row - 1).heights);
    case Kind::Circle:
        return circleHeight(row - 1, int(myCircles.items().size()));
    }
    return 0;
}

View* UQHomePageViewController::viewFor(int row)
{
    switch (kindOf(row)) {
    case Kind::Header: {
        auto* header = collectionView->reuse<UQHomePageUserInfoHeaderView>();
        header->didTappersonButton = {this, &HomePage::didTappersonButton};
        header->didTapEditDesButton = {this, &HomePage::didTapEditDesButton};
        header->switchView->didTapCircleInfo = {this, &HomePage::didTapCircleInfo};
        header->switchView->didTapCircle = {this, &HomePage::didTapCircle};
        header->switchView->didTapWatch = {this, &HomePage::didTapWatch};
        if (userInfo) {
            header->initHeader(*userInfo);
            header->switchView->setSendHightRow(chosenTab());
        }
        return header;
    }
    case Kind::Tip: {
        auto* tip = collectionView->reuse<EmptyTip>();
        tip->show(showType == ShowType::Posts, {this, &HomePage::postTopic});
        return tip;
    }
    case Kind::Post: {
        auto* cell = collectionView->reuse<PostCell>(postDelegate());
        cell->header->delegate = cell->pictures->delegate = cell->footer->delegate = postDelegate();
        using OwnList = UQCircleInfoHeaderView::OwnList;
        cell->header->ownList = !isMe()                       ? OwnList::None
                                : showType == ShowType::Posts ? OwnList::Posts
                                                              : OwnList::Favourites;
        cell->showPost(shownPosts().at(row - 1));
        return cell;
    }
    case Kind::Reply: {
        const MessageRow& reply = shownReplies().at(row - 1);
        auto* cell = collectionView->reuse<CircleMessageCell>();
        cell->delegate = {};
        cell->delegate.didTapUserIcon = {this,
                                         [](const QString& id) { routes::push(routes::PersonalPage{id}); }};
        // Another user's reply opens the post that it answers; one's own opens nothing.
        if (showType == ShowType::Second) {
            const qint64 postId = reply.message.tieZiInfo.tieziId;
            cell->delegate.didSelectCircleDetail = {
                this, [postId](const Post&) { routes::push(routes::Post{.contentId = postId}); }};
        }
        cell->gotoDetail = {this, [](const UQHealthCircleMsgModel& message) {
                                routes::push(routes::Post{.contentId = message.tieZiInfo.tieziId});
                            }};
        cell->show(reply.message, reply.heights, false);
        return cell;
    }
    case Kind::Circle: {
        const int index = row - 1;
        const int count = int(myCircles.items().size());
        auto* cell = collectionView->reuse<UQHomeCircleCell>();
        cell->setBackgroundColor(Theme::GroupedBackground);
        cell->initCell(myCircles.items().at(index));
        cell->circleView->joinButton->hide();
        cell->circleView->bottomLine->hide();
        cell->circleView->setInteractive(false);
        const qreal top = index == 0 ? FirstCircleGap : 0;
        cell->circleView->setFrame(
            {0, top, W, std::min(UQCircleCell::Height, circleHeight(index, count) - top)});
        return cell;
    }
    }
    return nullptr;
}

// Actions

PostDelegate UQHomePageViewController::postDelegate()
{
    PostDelegate delegate = usualPostDelegate(this, {this, &HomePage::openPost}, {this, &HomePage::edit});
    delegate.deleteTieZi = {this, &HomePage::deleteTieZi};
    delegate.storeTiez = {this, &HomePage::storeTiez};
    delegate.watchTieZiOrNot = {this, &HomePage::watchTieZiOrNot};
    return delegate;
}

void UQHomePageViewController::openPost(const Post& post)
{
    if (!post.contentId && post.topicId.isEmpty())
        return;
    // Both the user's posts and the favourites show the post's counts.
    routes::push(detailOfListedPost(this, post, [this](const PostEdit& change) { edit(change); }));
}

void UQHomePageViewController::edit(const PostEdit& change)
{
    for (PagedList<PostRow>* list : {&circleInfoLists, &storeList}) {
        for (PostRow& row : list->items())
            change(row.post);
    }
    redraw();
}

void UQHomePageViewController::deleteTieZi(const Post& post)
{
    const qint64 id = post.contentId;
    const auto deleted = [this, id] {
        hideAllHuds(this);
        auto& posts = circleInfoLists.items();
        const auto before = posts.size();
        posts.removeIf([id](const PostRow& row) { return row.post.contentId == id; });
        if (userInfo && posts.size() < before)
            userInfo->tieZiCount = std::max<qint64>(0, userInfo->tieZiCount - 1);
        initCircleInfoView();
        redraw();
    };
    showLoadingGif(this);
    UQHealthVCRequest::deleteTieZi(id, {this, deleted}, {this, [this](const RequestError& error) {
                                                             hideAllHuds(this);
                                                             toast(error.message());
                                                         }});
}

void UQHomePageViewController::storeTiez(const Post& post)
{
    const qint64 id = post.contentId;
    const bool wasStored = post.isStore;
    const bool fromFavourites = showType != ShowType::Posts && isMe();
    const auto stored = [this, id, wasStored, fromFavourites] {
        hideAllHuds(this);
        edit(editOfPost(id, [wasStored](Post& each) { each.isStore = !wasStored; }));
        if (fromFavourites) {
            auto& favourites = storeList.items();
            const auto before = favourites.size();
            favourites.removeIf([id](const PostRow& row) { return row.post.contentId == id; });
            if (userInfo && favourites.size() < before)
                userInfo->storeCount = std::max<qint64>(0, userInfo->storeCount - 1);
            initCircleInfoView();
        }
        redraw();
    };
    showLoadingGif(this);
    UQHealthVCRequest::storeTieZi(id, wasStored, {this, stored}, {this, [this](const RequestError& error) {
                                                                      hideAllHuds(this);
                                                                      toast(error.message());
                                                                  }});
}

void UQHomePageViewController::watchTieZiOrNot(const Post& post)
{
    const bool wasFollowed = post.status;
    const auto changed = [this, wasFollowed] {
        hideAllHuds(this);
        if (userInfo)
            userInfo->isWatch = !userInfo->isWatch;
        // Every post of the list is by the page's user.
        for (PostRow& row : circleInfoLists.items())
            row.post.status = !wasFollowed;
        redraw();
    };
    showLoadingGif(this);
    UQHealthVCRequest::watch(post.userId, wasFollowed, {this, changed},
                             {this, [this](const RequestError& error) {
                                  hideAllHuds(this);
                                  toast(error.message());
                              }});
}

void UQHomePageViewController::didTappersonButton()
{
    if (!isMe())
        return;
    Analytics::event("healthcircle_my_headportrait_clickrate", "健康圈我的头像点击量");
    routes::push(routes::MyInfo{});
}

void UQHomePageViewController::didTapEditDesButton()
{
    if (!userInfo)
        return;
    routes::push(
        routes::EditSignature{.des = userInfo->userDesc, .didSaveUserDes = {this, [this](const QString& des) {
                                                                                if (userInfo)
                                                                                    userInfo->userDesc = des;
                                                                                redraw();
                                                                            }}});
}

void UQHomePageViewController::postTopic()
{
    if (showType == ShowType::Posts)
        routes::push(routes::NewPost{.didPost = {this, &HomePage::didPost}});
}

void UQHomePageViewController::didPost(const Post& post)
{
    if (userInfo)
        ++userInfo->tieZiCount;
    circleInfoLists.items().prepend(PostRow(post));
    initCircleInfoView();
    body->show(sourceOf(showType));
}

void UQHomePageViewController::openCircle(const UQMoreCircleModel& circle)
{
    routes::push(routes::Circle{.typeId = circle.circleId, .name = circle.circleName});
}

// The bar

void UQHomePageViewController::initCircleInfoView()
{
    if (!circleInfoView) {
        circleInfoView =
            add<UQHomePageSwitchView>({0, Screen::NavBarHeight, W, UQHomePageSwitchView::Height});
        circleInfoView->didTapCircleInfo = {this, &HomePage::didTapCircleInfo};
        circleInfoView->didTapCircle = {this, &HomePage::didTapCircle};
        circleInfoView->didTapWatch = {this, &HomePage::didTapWatch};
        circleInfoView->hide();
        scrolled();
    }
    if (userInfo)
        circleInfoView->initView(*userInfo);
    circleInfoView->setSendHightRow(chosenTab());
}

void UQHomePageViewController::scrolled()
{
    const bool opaque = collectionView->contentOffset().y() >= OpaqueOffset;
    if (circleInfoView)
        circleInfoView->setVisible(opaque && userInfo);
    if (opaque == topView->isOpaque())
        return;
    topView->setOpaque(opaque);
    updateStatusBar();
}
