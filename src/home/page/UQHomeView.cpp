#include "home/page/UQHomeView.h"

#include "Common/Notifications.h"
#include "Common/shell/Home.h"
#include "Common/shell/Network.h"
#include "home/banners/FloatingActivity.h"
#include "home/banners/UQHomeTopBannerCell.h"
#include "home/guide/FirstUseGuide.h"
#include "home/page/DepartmentPill.h"
#include "home/page/HomeTable.h"
#include "platform/device/LifeCycle.h"
#include "services/PageJumps.h"
#include "ui/lists/RefreshHeader.h"

namespace {

constexpr qreal ActivityRight = 10;
/// Room for the "更多" link below the floating activity.
constexpr qreal ActivityBottom = 48;

/// Near the bottom right corner, above the "更多" link that the first screenful ends with.
Frame restingPlace(const Frame& area)
{
    constexpr qreal Side = FloatingActivity::Side;
    return {area.right() - Side - ActivityRight, area.bottom() - Side - ActivityBottom, Side, Side};
}

} // namespace

UQHomeView::UQHomeView(const Frame& frame)
    : View(frame),
      m_tableView(add<HomeTable>(bounds())),
      suspendView(add<FloatingActivity>(restingPlace(bounds()))),
      refreshHeader(addRefreshHeader(m_tableView, {this, &UQHomeView::pullDownRefresh}))
{
    setBackgroundColor(Qt::white);
    m_tableView->dpartView->onChange = {this, &UQHomeView::layoutDepart};
    connectContent();
    content.loadLocalData();
    layoutDepart();
    observeChanges();
}

void UQHomeView::connectContent()
{
    content.onBanners = {m_tableView->topBannerCell, &UQHomeTopBannerCell::reloadate};
    content.onModules = {m_tableView, &HomeTable::showModules};
    content.onPlan = {m_tableView, &HomeTable::showPlan};
    content.onPosts = {m_tableView, &HomeTable::showPosts};
    content.onQuestions = {m_tableView, &HomeTable::showQuestions};
    content.onNews = {m_tableView, &HomeTable::showNews};
}

void UQHomeView::observeChanges()
{
    Notifications::LoginStatusChange.observe({this, [this] {
                                                  content.requestHealthTags();
                                                  content.requestTodayHealthPlanTask();
                                                  content.requestSignData();
                                              }});
    Notifications::UserSignedChange.observe({&content, &HomeContent::requestSignData});
    Device::EnteredForeground.observe({&content, &HomeContent::requestSignData});
    Notifications::RecoveredPlanStatusChanged.observe({&content, &HomeContent::requestTodayHealthPlanTask});
    Notifications::DepartChange.observe({this, &UQHomeView::layoutDepart});
}

void UQHomeView::requestData()
{
    jumpAppRequestData();
    content.requestMyhealth();
}

void UQHomeView::jumpAppRequestData()
{
    content.getAppHomePageTopTieZi();
    content.requestBigAct();
    suspendView->requestSuspendAct();
    content.requestQAList();
    content.requestTodayHealthPlanTask();
    content.requestHomeFunction();
    content.requestSignData();
    popUpAd.requestPopAd();
}

void UQHomeView::pullDownRefresh()
{
    if (m_tableView->isTickingOffTask())
        return refreshHeader->stopPullToRefreshNoAnimation();
    shell::network().checkAgainIfFailed();
    requestData();
    refreshHeader->stopPullToRefreshAnimation();
}

void UQHomeView::layoutDepart()
{
    m_tableView->dpartView->showFollowedDepartment();
    content.requestHomeFunction();
}

void UQHomeView::showGuide()
{
    const std::optional<Frame> lastModule = m_tableView->frameOfLastModule();
    if (!PublicConfig::cureentIsHomeVC() || !lastModule || FirstUseGuide::wasShown())
        return;
    moveTop();
    if (!shell::home().wifiStateViewHashidden())
        shell::home().rightBtnClick();
    FirstUseGuide::show(lastModule->translated(frameInWindow().topLeft()));
}

void UQHomeView::moveTop()
{
    m_tableView->scrollToTop(false);
}

bool UQHomeView::hasBigActivity() const
{
    return m_tableView->topBannerCell->hasEntries();
}
