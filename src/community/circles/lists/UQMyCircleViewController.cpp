#include "community/circles/lists/UQMyCircleViewController.h"

#include "Common/Notifications.h"
#include "Common/location/UQLocationService.h"
#include "Common/session/ZVUser_Info.h"
#include "api/CircleCalls.h"
#include "community/circles/cells/HealthCircleItemHeaderView.h"
#include "community/circles/cells/PostButton.h"
#include "community/circles/cells/UQCircleCell.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/pages/Window.h"
#include "platform/scroll/ListView.h"
#include "routes/CirclesRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/Routes.h"
#include "services/LoginGate.h"
#include "services/PublicStatistics.h"
#include "ui/Theme.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/lists/RefreshHeader.h"
#include "ui/overlays/Messages.h"

namespace {

using MyCircles = UQMyCircleViewController;

constexpr qreal PickedHeaderHeight = 48;
constexpr qreal HiddenHeaderHeight = 0.1;

/// Stands where the user's circles would be.
class UQNoCircleCell : public View {
public:
    explicit UQNoCircleCell(const Frame& frame)
        : View(frame),
          titleLabel(add<Label>(
              bounds(), QString(),
              TextStyle{.size = Theme::BodySize, .color = Theme::HintText, .align = Qt::AlignCenter}))
    {
        setBackgroundColor(Qt::white);
    }

    Label* const titleLabel;

protected:
    void layoutSubviews() override { titleLabel->setFrame(bounds()); }
};

} // namespace

void UQMyCircleViewController::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle(isPicking() ? "选择发布的圈子" : "我的圈子");
    // Presented over the posting page, it is the first of its stack and still goes back.
    if (isPicking() && picking.isBackTwo)
        makeBackButton();
    tableBackColor = Theme::GroupedBackground;
    tableView = addTable(bounds().adjusted(0, Screen::NavBarHeight, 0, 0));
    tableView->showsSeparators = false;
    tableView->sectionCount = [this] { return sectionCount(); };
    tableView->rowCount = [this](int s) {
        return s == 0 ? std::max(1, int(myCircles.size())) : int(recommended.size());
    };
    tableView->heightFor = [this](RowIndex index) { return heightFor(index); };
    tableView->rowFor = [this](RowIndex index) { return rowFor(index); };
    tableView->headerHeightFor = [this](int s) {
        if (s == 0)
            return isPicking() ? PickedHeaderHeight : HiddenHeaderHeight;
        return recommended.isEmpty() ? 0.0 : PickedHeaderHeight;
    };
    tableView->headerFor = [this](int s) -> View* {
        auto* header = new HealthCircleItemHeaderView({0, 0, Screen::Width, PickedHeaderHeight});
        header->index = s;
        header->contenLabel->setText(s == 0 ? "我的圈子" : "猜你喜欢");
        header->tapMore = {this, &MyCircles::tapMore};
        if (s != 0 && !isPicking())
            header->hiddenMoreButton();
        if (s == 0)
            header->moreButton->setVisible(false);
        if (s != 0 && isPicking())
            header->moreButton->setTitle("更多圈子");
        return header;
    };
    tableView->onSelect = {this, &MyCircles::didSelect};

    refresh = addRefreshHeader(tableView, {this, &MyCircles::getMyCircle});

    if (!isPicking()) {
        // Browsing, a post button stands over the list, its own or its host's.
        tableView->setContentInset({.bottom = PostButtonRoom});
        if (postButton == OwnPostButton)
            addPostButton(this, bounds(), {this, &MyCircles::postTopic});
    }
    Notifications::DidJoinOrQuitCircle.observe({this, &MyCircles::getMyCircle});
    Notifications::LoginStatusChange.observe({this, &MyCircles::userChanged});
    showLoadingView();
    getMyCircle();
}

qreal UQMyCircleViewController::heightFor(RowIndex index) const
{
    const int count = int(section(index.section).size());
    return circleRowHeight(index.row, count, isPicking());
}

View* UQMyCircleViewController::rowFor(RowIndex index)
{
    if (index.section == 0 && myCircles.isEmpty()) {
        auto* cell = tableView->reuse<UQNoCircleCell>();
        cell->titleLabel->setText(isPicking() ? "需要先选择圈子，再发布话题哦"
                                              : "还没有加入圈子，看看下面的推荐吧");
        return cell;
    }
    const UQMoreCircleModel& circle = section(index.section).at(index.row);
    auto* cell = tableView->reuse<UQCircleCell>();
    cell->didTapButton = {this, &MyCircles::didTapButton};
    if (isPicking())
        cell->adjustForSelectCircle();
    cell->initCell(circle);
    cell->pointView->setVisible(!isPicking() && index.section == 0 && circle.isred);
    cell->joinButton->setVisible(!isPicking());
    cell->bottomLine->hide();
    return cell;
}

void UQMyCircleViewController::getMyCircle()
{
    const auto found = [this](const QList<UQMoreCircleModel>& circles) {
        removeLoadingView();
        hideAllHuds(this);
        myCircles = circles;
        tableView->reloadData();
        refresh->stopPullToRefreshAnimation();
        getRecommendCircle();
    };
    const auto failed = [this](const RequestError&) {
        removeLoadingView();
        hideAllHuds(this);
        tableView->reloadData();
        refresh->stopPullToRefreshAnimation();
    };
    // A later load overtakes an earlier one, suggestions included.
    UQHealthVCRequest::getMyCircleList({loads.renew(), found}, {loads.owner(), failed});
}

void UQMyCircleViewController::getRecommendCircle()
{
    Parameters place;
    if (const auto location = UQLocationService::instanceService().location())
        place = {{"station_y", QString::number(float(location->latitude))},
                 {"station_x", QString::number(location->longitude, 'g', 12)}};
    const auto found = [this](const QList<UQMoreCircleModel>& circles) {
        recommended = circles;
        hasSuggestions = true;
        tableView->reloadData();
    };
    const auto failed = [this](const RequestError&) { tableView->reloadData(); };
    UQHealthVCRequest::getRecommendCircle(place, {loads.owner(), found}, {loads.owner(), failed});
}

void UQMyCircleViewController::userChanged()
{
    // Nothing of the former user stays: a logout empties the lists at once.
    if (!ZVUser_Info::hasLogin()) {
        myCircles.clear();
        recommended.clear();
        hasSuggestions = false;
        tableView->reloadData();
    }
    getMyCircle();
}

void UQMyCircleViewController::didSelect(RowIndex index)
{
    if (index.section == 0 && myCircles.isEmpty())
        return;
    const UQMoreCircleModel circle = section(index.section).at(index.row);
    if (isPicking()) {
        if (index.section == 0)
            return pickCircle(circle, picking.isBackTwo);
        UQAlertController::showAlert({}, joinToPickQuestion(circle, picking.isPostTalking), "取消", {"确定"},
                                     {this, [this, circle](int button, const QString&) {
                                          if (button == 1)
                                              didTapButton(circle);
                                      }});
        return;
    }
    Analytics::event("healthcircle_eachcircle_clickrate", "健康圈每个圈子点击数");
    if (index.section == 0) {
        myCircles[index.row].isred = false;
        tableView->reloadData();
    }
    routes::push(routes::Circle{.typeId = circle.circleId, .name = circle.circleName});
}

void UQMyCircleViewController::didTapButton(const UQMoreCircleModel& circle)
{
    const bool isMine =
        std::ranges::any_of(myCircles, [&](const auto& each) { return each.circleId == circle.circleId; });
    if (!isMine || isPicking())
        return quitOrJoinCircle(circle);
    UQAlertController::showActionSheet({}, "取消", {}, {"置顶圈子", "退出圈子"},
                                       {this, [this, circle](int index, const QString&) {
                                            if (index == 0)
                                                topCircle(circle);
                                            else if (index == 1)
                                                quitOrJoinCircle(circle);
                                        }});
}

void UQMyCircleViewController::topCircle(const UQMoreCircleModel& circle)
{
    const qint64 id = circle.circleId;
    const auto pinned = [this, id] {
        hideAllHuds(this);
        const auto found = std::ranges::find(myCircles, id, &UQMoreCircleModel::circleId);
        if (found != myCircles.end())
            myCircles.move(found - myCircles.begin(), 0);
        tableView->reloadData();
        Notifications::FreshMyCircleMessage.post();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        showError(error.message(), this);
    };
    showLoadingGif(this);
    UQHealthVCRequest::stickMyCircle(id, {this, pinned}, {this, failed});
}

void UQMyCircleViewController::quitOrJoinCircle(const UQMoreCircleModel& circle)
{
    const auto changed = [this, circle] {
        hideAllHuds(this);
        if (isPicking())
            return pickCircle(circle, picking.isBackTwo);
        // The lists change at once, so that no row of the old state can be tapped.
        myCircles.removeIf([&](const auto& each) { return each.circleId == circle.circleId; });
        recommended.removeIf([&](const auto& each) { return each.circleId == circle.circleId; });
        if (!circle.isJoin) {
            UQMoreCircleModel joined = circle;
            joined.isJoin = true;
            myCircles.prepend(joined);
        }
        tableView->reloadData();
        getRecommendCircle();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        showError(error.message(), this);
    };
    showLoadingGif(this);
    UQHealthVCRequest::joinAndQuitCircle(QString::number(circle.circleId), circle.isJoin, {this, changed},
                                         {this, failed});
}

void UQMyCircleViewController::tapMore(int index)
{
    if (!isPicking() || index != 1)
        return;
    Page* more = routes::make(routes::AllCircles{.picking = picking});
    if (picking.isBackTwo)
        return Window::current().present(more, false);
    routes::mainNav()->push(more);
}

void UQMyCircleViewController::postTopic()
{
    PublicStatistics::clickEvent(StatisticsArea::Circles, "3");
    Analytics::event("healthcircle_circlepage_post_clickrate", "健康圈圈子页发帖的点击量");
    PublicConfig::authenticateRun({this, [] { routes::push(routes::NewPost{.picksCircleFirst = true}); }});
}

void UQMyCircleViewController::goBack()
{
    // Presented over the posting page that was opened for it: back leaves both.
    if (isPicking() && picking.isBackTwo) {
        close(false);
        if (routes::isOnTop<routes::NewPost>())
            routes::mainNav()->pop();
        return;
    }
    UQTableListSuperVC::goBack();
}
