#pragma once

#include "Common/http/RequestError.h"
#include "platform/scroll/ListView.h"
#include "ui/lists/FetchMoreFooter.h"
#include "ui/lists/NoDataPrompt.h"
#include "ui/lists/Pager.h"
#include "ui/lists/RefreshHeader.h"

class Hud;

/// Which failures are told in a toast, where no load-failed view tells of them.
enum class FailureToast { Never, Refusals, Always };

struct PagedListOptions {
    Paging paging;
    /// Empty for no prompt.
    QString emptyText = "暂无数据!";
    /// Moves the prompt down from the middle, as below a header view.
    std::optional<qreal> emptyOffset;
    /// The loading overlay, while there are no rows and the user has not pulled.
    bool showsLoading = true;
    /// The load-failed view, when a load fails and there are no rows.
    bool showsFailedView = true;
    FailureToast toast = FailureToast::Always;
    RefreshLook header = RefreshLook::Ring;
    FetchMoreLook footer = FetchMoreLook::Blocks;
};

/// What a PagedList shows on and around its view.
class PagedListDisplay {
public:
    PagedListDisplay(RecyclingView* view, PagedListOptions options, Action refresh, Action fetchMore);

    void showNothing();
    void showLoading(bool empty);
    void showRows(bool empty, bool more);
    void showFailure(const RequestError& error, bool empty, bool more);
    /// The rows were changed by hand.
    void showChange(bool empty, std::optional<int> removedRow = {});

    PagedListOptions options;
    RefreshHeader* const header;
    const QPointer<RecyclingView> view;

private:
    void endLoading(bool empty, bool more);
    void removeCovers();
    void showPrompt(bool empty);

    FetchMoreFooter* const footer;
    const Action retry;
    NoDataPrompt prompt;
    QPointer<Hud> loading;
    QPointer<View> failedView;
    bool answered = false; ///< an empty list is known to be so
};
