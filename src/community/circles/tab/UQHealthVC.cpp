#include "community/circles/tab/UQHealthVC.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "api/CircleCalls.h"
#include "community/circles/CircleSearch.h"
#include "community/circles/cells/PostButton.h"
#include "community/circles/feed/UQHealthCircleItemController.h"
#include "community/circles/tab/MomentSelectedView.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "routes/CirclesRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PostsRoutes.h"
#include "services/LoginGate.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"

namespace {

using Segment = UQHealthTitleView::Segment;

constexpr qreal W = Screen::Width;
constexpr Frame MyPageButtonFrame{4, Screen::StatusBarHeight, 55, Screen::BarHeight};
constexpr Frame AvatarFrame{Screen::SideMargin, 26, 30, 30};
constexpr QSizeF TitleSize{131, 25};
constexpr qreal TitleTop = 29;
constexpr qreal SearchButtonWidth = 42;
constexpr qreal MoreButtonWidth = 46;
constexpr qreal MoreButtonRight = 6;
constexpr qreal BarButtonGap = 2;
constexpr qreal SearchGlyphSize = 22;

void detach(QPointer<Page>& child)
{
    if (const QPointer<Page> page = std::exchange(child, nullptr))
        page->close();
}

void countAllCirclesTap()
{
    Analytics::event("healthcircle_homepage_circle_clickrate", "健康圈首页圈子点击量");
}

} // namespace

void UQHealthVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "健康圈首页各时段浏览人均时长";
    layoutBar();
    layoutContent();
    replaceFeed();
    getMyCirleListData();
    Notifications::FreshMyCircleMessage.observe({this, &UQHealthVC::getMyCirleListData});
    Notifications::UserStatusChanged.observe({this, &UQHealthVC::userInfoChange});
    Notifications::LoginStatusChange.observe({this, &UQHealthVC::loginStatusChanged});
}

void UQHealthVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    PublicStatistics::beginLogPageView(StatisticsArea::Circles, "1");
    showAvatar();
}

void UQHealthVC::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    PublicStatistics::endLogPageView(StatisticsArea::Circles, "1");
}

void UQHealthVC::updateStatusBar()
{
    statusBarStyle = searchVC ? StatusBarStyle::Dark : StatusBarStyle::Light;
    ZVSuperViewController::updateStatusBar();
}

void UQHealthVC::layoutBar()
{
    setNavgationViewStyle(BarStyle::Custom);
    navgationView->setBackgroundColor(Theme::Blue);
    hideLine();

    leftButton->setFrame(MyPageButtonFrame);
    leftButton->setPicture({});
    leftButton->setAccessibleName("我的主页");
    leftButton->setOnTap({this, &UQHealthVC::leftBtnClick});
    avatarIv = navgationView->add<ImageView>(AvatarFrame)->round();

    titleView = navgationView->add<UQHealthTitleView>({{(W - TitleSize.width()) / 2, TitleTop}, TitleSize});
    titleView->didSelect = {this, &UQHealthVC::didSelectSegment};

    navgationView
        ->add<Button>({W - MoreButtonRight - MoreButtonWidth - BarButtonGap - SearchButtonWidth,
                       Screen::StatusBarHeight, SearchButtonWidth, Screen::BarHeight},
                      Picture::glyph(0xE606, SearchGlyphSize, Qt::white), "搜索")
        ->setOnTap({this, &UQHealthVC::searchBtnClick});
    navgationView
        ->add<Button>({W - MoreButtonRight - MoreButtonWidth, Screen::StatusBarHeight, MoreButtonWidth,
                       Screen::BarHeight},
                      Picture("icon_more_moment"), "更多圈子")
        ->setOnTap({this, &UQHealthVC::messageClick});
}

void UQHealthVC::layoutContent()
{
    myMomentedSelectedView =
        add<MomentSelectedView>({0, Screen::NavBarHeight, W, MomentSelectedView::Height});
    myMomentedSelectedView->onSelect = {this, &UQHealthVC::didSelectCircle};
    const qreal top = myMomentedSelectedView->bottom();
    contentView = add<View>({0, top, W, Screen::Height - Screen::TabBarHeight - top});
    postButton = addPostButton(this, contentView->frame(), {this, &UQHealthVC::addAnswerBtnClick});
}

void UQHealthVC::showAvatar()
{
    if (ZVUser_Info::hasLogin())
        avatarIv->setImageWithURL(ZVUser_Info::getUserInfo().my_img_url, "icon_head-portrait.png");
    else
        avatarIv->setPicture("icon_head-portrait.png");
}

/// The child's own bar lies above the content area, out of sight.
Page* UQHealthVC::attach(Page* child)
{
    return embed(child, contentView->bounds().adjusted(0, -Screen::NavBarHeight, 0, 0), contentView);
}

void UQHealthVC::displayContentController(Page* child)
{
    for (Page* page : {recommendVC.data(), circlePage.data(), moreCircle.data()})
        if (page)
            page->setVisible(page == child);
    titleView->select(child == moreCircle ? Segment::Circles : Segment::Feed);
    // The pages that list posts have a button of their own.
    postButton->setVisible(child == moreCircle);
}

void UQHealthVC::showFeed()
{
    detach(circlePage);
    displayContentController(recommendVC);
}

void UQHealthVC::replaceFeed()
{
    detach(recommendVC);
    recommendVC = attach(new UQHealthCircleItemController(UQHealthCircleItemController::Mode::Feed));
    showFeed();
}

void UQHealthVC::didSelectCircle(const std::optional<UQCircleTypeModel>& circle)
{
    if (!circle)
        return showFeed();
    detach(circlePage);
    circlePage = attach(routes::make(routes::Circle{circle->typeId, circle->circle}));
    displayContentController(circlePage);
}

void UQHealthVC::didSelectSegment(Segment segment)
{
    if (segment == Segment::Feed)
        return displayContentController(circlePage ? circlePage : recommendVC);
    countAllCirclesTap();
    PublicConfig::authenticateRun({this, [this] {
                                       if (!moreCircle)
                                           moreCircle = attach(
                                               routes::make(routes::AllCircles{.hasPostButton = false}));
                                       displayContentController(moreCircle);
                                   }});
}

void UQHealthVC::getMyCirleListData()
{
    const auto found = [this](const QList<UQCircleTypeModel>& circles) { showCircles(circles); };
    UQHealthRequest::getMeCircleList({stripRequest.renew(), found}, {});
}

void UQHealthVC::showCircles(const QList<UQCircleTypeModel>& circles)
{
    myMomentedSelectedView->setData(circles);
    showFeed();
}

void UQHealthVC::userInfoChange()
{
    replaceFeed();
    getMyCirleListData();
}

void UQHealthVC::loginStatusChanged()
{
    showAvatar();
    if (ZVUser_Info::hasLogin())
        return;
    // Nothing of the former user may stay, whether or not the server can be reached.
    stripRequest.drop();
    detach(moreCircle);
    replaceFeed();
    showCircles({});
}

void UQHealthVC::leftBtnClick()
{
    Analytics::event("healthcircle_homepage_headportrait_clickrate", "健康圈首页头像点击量");
    PublicStatistics::clickEvent(StatisticsArea::Circles, "7");
    PublicConfig::authenticateRun(
        {this, [] { routes::push(routes::PersonalPage{ZVUser_Info::getUserInfo().my_User_id}); }});
}

void UQHealthVC::addAnswerBtnClick()
{
    PublicStatistics::clickEvent(StatisticsArea::Circles, "3");
    Analytics::event("jkqsywyftdj", "健康圈首页“我要发帖”点击量");
    PublicConfig::authenticateRun({this, [] { routes::push(routes::NewPost{}); }});
}

void UQHealthVC::messageClick()
{
    countAllCirclesTap();
    PublicConfig::authenticateRun({this, [] { routes::push(routes::AllCircles{}); }});
}

void UQHealthVC::searchBtnClick()
{
    Analytics::event("healthcircle_homepage_search_clickrate", "健康圈首页搜索点击量");
    searchVC = openCircleSearch(*this, {this, &UQHealthVC::cancelBtnClick});
    updateStatusBar();
}

void UQHealthVC::cancelBtnClick()
{
    detach(searchVC);
    updateStatusBar();
}
