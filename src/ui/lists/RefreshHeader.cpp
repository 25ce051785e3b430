#include "ui/lists/RefreshHeader.h"

#include "ui/lists/LKPullRefreshView.h"
#include "ui/lists/ZVPullToRefreshView.h"

RefreshHeader::RefreshHeader(const Frame& frame, ScrollView* scrollView, Metrics metrics)
    : View({0, -BackdropHeight, frame.width(), BackdropHeight}), scrollView(*scrollView), metrics(metrics)
{
    setInteractive(false);
    hide();
    scrollView->alwaysBounceVertical = true;
    scrollView->didScroll.connect({this, &RefreshHeader::follow});
    scrollView->didEndDragging.connect({this, &RefreshHeader::released});
    scrollView->willBeginDragging.connect({this, [this] {
                                               if (active && !isLoading())
                                                   onPullStart();
                                           }});
}

qreal RefreshHeader::pull() const
{
    return -scrollView.contentOffset().y() - scrollView.contentInset().top;
}

void RefreshHeader::follow()
{
    setBottom(-scrollView.contentOffset().y());
    setVisible(active && pull() > 0);
    if (!active || isLoading())
        return;
    showPull(std::max<qreal>(pull(), 0));
    if (scrollView.isDragging()) {
        onPulling();
        setState(pull() >= metrics.threshold ? State::Release : State::Pull);
    }
}

void RefreshHeader::released()
{
    if (!active || isLoading())
        return;
    const bool refreshes = current == State::Release;
    if (refreshes)
        beginRefreshing();
    onPullEnd(refreshes);
}

void RefreshHeader::setState(State state)
{
    if (std::exchange(current, state) != state)
        showState(state);
}

void RefreshHeader::startPullToRefreshAnimation()
{
    leaving.stop();
    setState(State::Loading);
    scrollView.setHeaderRoom(metrics.height, true);
}

void RefreshHeader::beginRefreshing()
{
    startPullToRefreshAnimation();
    onRefresh();
}

void RefreshHeader::stopPullToRefreshAnimation()
{
    if (!isLoading() || leaving.isRunning())
        return;
    const auto close = [this] {
        scrollView.setHeaderRoom(0, true);
        leaving.start(ScrollView::ScrollDuration, {}, {this, [this] { setState(State::Pull); }});
    };
    leaving.start(metrics.linger, {}, {this, close});
}

void RefreshHeader::stopPullToRefreshNoAnimation()
{
    leaving.stop();
    scrollView.setHeaderRoom(0);
    setState(State::Pull);
}

void RefreshHeader::setShowPullToRefresh(bool shows)
{
    active = shows;
    if (!shows)
        stopPullToRefreshNoAnimation();
    follow();
}

RefreshHeader* addRefreshHeader(ScrollView* scrollView, Action onRefresh, RefreshLook look)
{
    RefreshHeader* header = nullptr;
    for (QObject* child : scrollView->children())
        if (auto* found = dynamic_cast<RefreshHeader*>(child))
            header = found;

    const Frame frame = scrollView->bounds();
    if (!header && look == RefreshLook::Arrow)
        header = scrollView->addFixed<LKPullRefreshView>(frame, scrollView);
    else if (!header && look == RefreshLook::ShortRing)
        header = scrollView->addFixed<UQRefreshHeader>(frame, scrollView);
    else if (!header)
        header = scrollView->addFixed<ZVPullToRefreshView>(frame, scrollView);
    header->onRefresh = std::move(onRefresh);
    header->setShowPullToRefresh(look != RefreshLook::None);
    return header;
}
