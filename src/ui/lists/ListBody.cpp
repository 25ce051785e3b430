#include "ui/lists/ListBody.h"

#include "platform/controls/Hud.h"
#include "ui/overlays/Messages.h"
#include "ui/overlays/UQLoadFailseView.h"

using Contents = FetchMoreFooter::Contents;

bool ListSource::isShown() const
{
    return shownBy && shownBy->shown() == this;
}

ListBody::ListBody(RecyclingView* view, RefreshLook headerLook, FetchMoreLook footerLook)
    : header(addRefreshHeader(view, {this, &ListBody::pulled}, headerLook)),
      view(view),
      footer(addFetchMoreFooter(view, {this, &ListBody::fetchMore}, footerLook))
{
}

void ListBody::show(ListSource* source)
{
    current = source;
    removeCovers();
    view->reloadData();
    if (!source) {
        prompt.remove();
        header->stopPullToRefreshAnimation();
        footer->setContents(Contents::None);
        return;
    }
    if (source->failed)
        showFailedView(*source);
    else
        showPrompt(*source);
    if (source->isLoading() && source->covered) {
        prompt.remove();
        showLoadingOverlay();
    }
    if (!source->isLoading())
        header->stopPullToRefreshAnimation();
    showFooter(*source);
}

void ListBody::pulled()
{
    onPull();
    if (current && current->options.refreshesOnPull)
        current->refresh();
    else
        header->stopPullToRefreshAnimation();
}

void ListBody::fetchMore()
{
    if (current)
        current->fetchMore();
}

void ListBody::sourceCleared(ListSource& source)
{
    source.answered = source.covered = source.failed = false;
    if (&source != current)
        return;
    removeCovers();
    prompt.remove();
    header->stopPullToRefreshNoAnimation();
    footer->setContents(Contents::None);
    view->reloadData();
    view->scrollToTop(false);
}

void ListBody::sourceLoading(ListSource& source, bool covers)
{
    const bool shown = &source == current;
    source.failed = false;
    source.covered =
        covers || (source.isEmpty() && source.options.showsLoading && !(shown && header->isLoading()));
    if (!shown)
        return;
    removeCovers();
    footer->setContents(Contents::None);
    if (source.covered) {
        prompt.remove();
        showLoadingOverlay();
    }
}

void ListBody::sourceArrived(ListSource& source)
{
    source.answered = true;
    source.covered = source.failed = false;
    if (&source != current)
        return;
    view->reloadData();
    showPrompt(source);
    header->setCurrentDate();
    endLoading(source);
}

void ListBody::sourceFailed(ListSource& source, const RequestError& error)
{
    source.covered = false;
    source.failed = source.isEmpty() && source.options.showsFailedView;
    source.failure = UQLoadFailseView::textFor(error);
    if (source.failed)
        source.answered = false;
    if (&source != current)
        return;
    endLoading(source);
    if (source.failed) {
        prompt.remove();
        if (source.options.failedViewDelay > Duration::zero())
            failedViewDelay.start(source.options.failedViewDelay,
                                  {this, [this, &source] { showFailedView(source); }});
        else
            showFailedView(source);
        return;
    }
    showPrompt(source);
    const bool refused = error.code == RequestError::BadReply;
    const FailureToast toasts = source.options.toast;
    if ((toasts == FailureToast::Always || (toasts == FailureToast::Refusals && refused))
        && !error.message().isEmpty())
        toast(error.message());
}

void ListBody::sourceChanged(ListSource& source, std::optional<int> removedRow)
{
    const bool empty = source.isEmpty();
    if (!empty) {
        source.answered = true;
        source.covered = source.failed = false;
    }
    if (&source != current)
        return;
    auto* list = dynamic_cast<ListView*>(view.data());
    if (list && removedRow && !list->sectionCount)
        list->removeRow({.row = *removedRow});
    else
        view->reloadData();
    if (!empty)
        removeCovers();
    showPrompt(source);
}

void ListBody::showFooter(const ListSource& source)
{
    if (source.isLoading()) {
        footer->setContents(source.loadingFirst ? Contents::None : Contents::More);
        if (!source.loadingFirst)
            footer->startPullToFetchMoreAnimating();
        return;
    }
    const bool paged = source.options.paging.end != ListEnd::SinglePage;
    footer->setContents(source.hasMore()             ? Contents::More
                        : paged && !source.isEmpty() ? Contents::Complete
                                                     : Contents::None);
}

void ListBody::endLoading(const ListSource& source)
{
    removeCovers();
    header->stopPullToRefreshAnimation();
    showFooter(source);
}

void ListBody::removeCovers()
{
    failedViewDelay.stop();
    if (const QPointer<Hud> hud = std::exchange(loading, nullptr))
        hud->dismiss(false);
    if (const QPointer<View> failure = std::exchange(failedView, nullptr))
        failure->removeFromSuperview();
}

void ListBody::showLoadingOverlay()
{
    loading = ::showLoading("努力加载中...", view);
}

void ListBody::showFailedView(const ListSource& source)
{
    if (&source != current || !source.failed || failedView)
        return;
    const Action retry(this, [this] {
        if (current)
            current->refresh();
    });
    failedView = view->addFixed<UQLoadFailseView>(view->bounds(), retry, source.failure);
}

void ListBody::showPrompt(const ListSource& source)
{
    const PagedListOptions& options = source.options;
    if (source.isEmpty() && source.answered && !source.failed && !options.emptyText.isEmpty())
        prompt.show(view, options.emptyText, options.emptyOffset, options.emptyLook);
    else
        prompt.remove();
}
