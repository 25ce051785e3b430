#include "ui/lists/ZVViewWithPullRefresh.h"

#include "ui/overlays/UQLoadFailseView.h"

ZVViewWithPullRefresh::ZVViewWithPullRefresh(const Frame& frame, RefreshLook look)
    : View(frame), m_tableView(add<ListView>(bounds())), body(m_tableView, look), refreshHeader(body.header)
{
    m_tableView->setBackgroundColor(Qt::transparent);
}

void ZVViewWithPullRefresh::loadFilaseView(View* host, const QString& text)
{
    View* covered = host ? host : this;
    loadFilaseView(covered, covered->bounds(), text);
}

void ZVViewWithPullRefresh::loadFilaseView(View* host, const Frame& area, const QString& text)
{
    clearFilaseView();
    failseView = host->add<UQLoadFailseView>(area, Action(this, &ZVViewWithPullRefresh::reLoadView), text);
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
