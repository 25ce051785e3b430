#include "ui/lists/ZVViewWithPullRefresh.h"

#include "ui/overlays/UQLoadFailseView.h"

ZVViewWithPullRefresh::ZVViewWithPullRefresh(const Frame& frame, RefreshLook look)
    : View(frame), m_tableView(add<ListView>(bounds())), body(m_tableView, look), refreshHeader(body.header)
{
    m_tableView->setBackgroundColor(Qt::transparent);
}

void ZVViewWithPullRefresh::loadFilaseView(View* host)
{
    clearFilaseView();
    View* covered = host ? host : this;
    failseView =
        covered->add<UQLoadFailseView>(covered->bounds(), Action(this, &ZVViewWithPullRefresh::reLoadView));
}

void ZVViewWithPullRefresh::clearFilaseView()
{
    if (const QPointer<View> shown = std::exchange(failseView, nullptr))
        shown->removeFromSuperview();
}

void ZVTableView::setPullState(bool loading)
{
    if (loading)
        refreshHeader->startPullToRefreshAnimation();
    else
        refreshHeader->stopPullToRefreshAnimation();
}
