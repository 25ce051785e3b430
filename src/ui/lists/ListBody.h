#pragma once

#include "Common/http/RequestError.h"
#include "platform/core/Clock.h"
#include "platform/scroll/ListView.h"
#include "ui/lists/FetchMoreFooter.h"
#include "ui/lists/NoDataPrompt.h"
#include "ui/lists/Pager.h"
#include "ui/lists/RefreshHeader.h"

class Hud;
class ListBody;

/// Which failures are told in a toast, where no load-failed view tells of them.
enum class FailureToast { Never, Refusals, Always };

struct PagedListOptions {
    Paging paging;
    /// Empty for no prompt.
    QString emptyText = "暂无数据!";
    /// Moves the prompt down from the middle, as below a header view.
    std::optional<qreal> emptyOffset;
    NoDataPrompt::Look emptyLook = NoDataPrompt::Look::Picture;
    /// The loading overlay, while there are no rows and the user has not pulled.
    bool showsLoading = true;
    /// The load-failed view, when a load fails and there are no rows.
    bool showsFailedView = true;
    /// How long after the failure the load-failed view comes.
    Duration failedViewDelay{};
    FailureToast toast = FailureToast::Always;
    /// A pull while the list is shown asks for its first page; otherwise it only ends the pull.
    bool refreshesOnPull = true;
    /// The header and footer of a list that has a body of its own. Lists that share a body share its looks.
    RefreshLook header = RefreshLook::Ring;
    FetchMoreLook footer = FetchMoreLook::Blocks;
};

/// What a ListBody shows: the rows of a PagedList, with its paging and its options.
class ListSource : public QObject {
public:
    /// The body that shows it, or none before it is attached.
    ListBody* body() const { return shownBy; }
    bool isShown() const;

    virtual bool isEmpty() const = 0;
    virtual bool isLoading() const = 0;
    virtual bool hasMore() const = 0;
    virtual void refresh() = 0;
    virtual void fetchMore() = 0;

    PagedListOptions options;

protected:
    QPointer<ListBody> shownBy;
    /// The page under way is a first one.
    bool loadingFirst = false;

private:
    friend class ListBody;

    /// What the body shows of this source whenever it is selected.
    bool answered = false; ///< an empty list is known to be so
    bool covered = false;  ///< the loading overlay is wanted while the page comes
    bool failed = false;   ///< the load-failed view is wanted
    QString failure;       ///< what the load-failed view says
};

/// The one body of a list view: its refresh header, fetch-more footer, loading overlay, empty prompt and
/// load-failed view. It shows one of any number of sources at a time, each with its own rows and paging, so
/// that segments or feeds can take turns in one view:
///
///     ListBody body{list};
///     reviews.attach(body, {.paging = {.end = ListEnd::ShortPage}}, ...);
///     slots.attach(body, {.paging = {.end = ListEnd::SinglePage}}, ...);
///     body.show(&slots);
///
/// A source that is not shown keeps taking its replies; they show once it is selected again. A pull
/// refreshes the shown source, and fetch-more asks for its next page.
class ListBody : public QObject {
public:
    explicit ListBody(RecyclingView* view, RefreshLook header = RefreshLook::Ring,
                      FetchMoreLook footer = FetchMoreLook::Blocks);

    /// Reloads the view with the source's rows, prompt, footer and covers; none is a list of fixed rows,
    /// without them. The offset stays: the page decides where a source opens.
    void show(ListSource* source);
    ListSource* shown() const { return current; }

    /// The user has pulled: before the shown source asks for its first page.
    Action onPull;

    RefreshHeader* const header;
    const QPointer<RecyclingView> view;

    // What a source tells its body; only the shown one's is seen at once.
    void sourceCleared(ListSource& source);
    /// `covers`: the loading overlay, over rows too.
    void sourceLoading(ListSource& source, bool covers);
    void sourceArrived(ListSource& source);
    void sourceFailed(ListSource& source, const RequestError& error);
    /// The rows were changed by hand.
    void sourceChanged(ListSource& source, std::optional<int> removedRow = {});

private:
    friend class ListSource;
    template <class Item>
    friend class PagedList;

    void pulled();
    void fetchMore();
    void showFooter(const ListSource& source);
    void endLoading(const ListSource& source);
    void removeCovers();
    void showLoadingOverlay();
    void showFailedView(const ListSource& source);
    void showPrompt(const ListSource& source);

    FetchMoreFooter* const footer;
    QPointer<ListSource> current;
    NoDataPrompt prompt;
    QPointer<Hud> loading;
    QPointer<View> failedView;
    Timer failedViewDelay;
};
