#include "ui/lists/PagedListDisplay.h"

#include "platform/controls/Hud.h"
#include "ui/overlays/Messages.h"
#include "ui/overlays/UQLoadFailseView.h"

using Contents = FetchMoreFooter::Contents;

PagedListDisplay::PagedListDisplay(RecyclingView* view, PagedListOptions options, Action refresh,
                                   Action fetchMore)
    : options(options),
      header(addRefreshHeader(view, refresh, options.header)),
      view(view),
      footer(addFetchMoreFooter(view, std::move(fetchMore), options.footer)),
      retry(refresh)
{
}

void PagedListDisplay::showNothing()
{
    answered = false;
    removeCovers();
    prompt.remove();
    header->stopPullToRefreshNoAnimation();
    footer->setContents(Contents::None);
    view->reloadData();
    view->scrollToTop(false);
}

void PagedListDisplay::showLoading(bool empty)
{
    removeCovers();
    footer->setContents(Contents::None);
    if (empty && options.showsLoading && !header->isLoading()) {
        prompt.remove();
        loading = ::showLoading("努力加载中...", view);
    }
}

void PagedListDisplay::showRows(bool empty, bool more)
{
    answered = true;
    view->reloadData();
    showPrompt(empty);
    header->setCurrentDate();
    endLoading(empty, more);
}

void PagedListDisplay::showFailure(const RequestError& error, bool empty, bool more)
{
    endLoading(empty, more);
    if (empty && options.showsFailedView) {
        answered = false;
        prompt.remove();
        failedView = view->addFixed<UQLoadFailseView>(view->bounds(), retry);
        return;
    }
    showPrompt(empty);
    const bool refused = error.code == RequestError::BadReply;
    const bool tells =
        options.toast == FailureToast::Always || (options.toast == FailureToast::Refusals && refused);
    if (tells && !error.message().isEmpty())
        toast(error.message());
}

void PagedListDisplay::showChange(bool empty, std::optional<int> removedRow)
{
    auto* list = dynamic_cast<ListView*>(view.data());
    if (list && removedRow && !list->sectionCount)
        list->removeRow({.row = *removedRow});
    else
        view->reloadData();
    if (!empty) {
        answered = true;
        removeCovers();
    }
    showPrompt(empty);
}

void PagedListDisplay::endLoading(bool empty, bool more)
{
    removeCovers();
    header->stopPullToRefreshAnimation();
    const bool paged = options.paging.end != ListEnd::SinglePage;
    footer->setContents(more ? Contents::More : paged && !empty ? Contents::Complete : Contents::None);
}

void PagedListDisplay::removeCovers()
{
    if (const QPointer<Hud> hud = std::exchange(loading, nullptr))
        hud->dismiss(false);
    if (const QPointer<View> failure = std::exchange(failedView, nullptr))
        failure->removeFromSuperview();
}

void PagedListDisplay::showPrompt(bool empty)
{
    if (empty && answered && !options.emptyText.isEmpty())
        prompt.show(view, options.emptyText, options.emptyOffset);
    else
        prompt.remove();
}
