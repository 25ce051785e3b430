#pragma once

#include "ui/lists/PagedList.h"

/// The base of list views: a clear table that fills the view, with its body. A subclass attaches its
/// PagedLists to the body and shows one; with none shown, a pull only ends.
class ZVViewWithPullRefresh : public View {
public:
    explicit ZVViewWithPullRefresh(const Frame& frame, RefreshLook look = RefreshLook::Ring);

    ListView* const m_tableView;
    ListBody body;
    RefreshHeader* const refreshHeader;

    /// Covers the host, or this view, with the load-failed view; its button calls reLoadView(). `text` says
    /// what failed; the empty text, that the network did.
    void loadFilaseView(View* host = nullptr, const QString& text = {});
    /// Covers only this area of the host, so that what lies outside it stays within reach.
    void loadFilaseView(View* host, const Frame& area, const QString& text = {});
    void clearFilaseView();

protected:
    virtual void reLoadView() { clearFilaseView(); }
    void layoutSubviews() override { m_tableView->setFrame(bounds()); }

private:
    QPointer<View> failseView;
};

/// A list view that can show the empty prompt.
class UQSuperTableView : public ZVViewWithPullRefresh {
public:
    using ZVViewWithPullRefresh::ZVViewWithPullRefresh;

    void showNoDataPrompt(View* host, const QString& text) { noDataPrompt.show(host, text); }
    void removeNoDataPrompt() { noDataPrompt.remove(); }

private:
    NoDataPrompt noDataPrompt;
};

/// A list view with the arrow header; `refreshHeader` tells of each stage of a pull.
class ZVTableView : public ZVViewWithPullRefresh {
public:
    explicit ZVTableView(const Frame& frame) : ZVViewWithPullRefresh(frame, RefreshLook::Arrow) {}

    void setPullState(bool loading);
    void setCurrentTime() { refreshHeader->setCurrentDate(); }
};
