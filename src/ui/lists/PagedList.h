#pragma once

#include "ui/lists/ListBody.h"
#include "ui/lists/Pager.h"

/// A page to ask the server for, with the two callbacks that take its answer.
template <class Item>
struct PageLoad : PageRequest {
    Callback<const QList<Item>&> success;
    OnError failure;
    /// In place of `success`, for ListEnd::Total.
    Callback<const QList<Item>&, int> successWithTotal;
};

/// Everything that a paged list or grid does: pull to refresh, fetch more, the loading overlay, the empty
/// prompt, the load-failed view with its retry. Keep one as a member, as `UQHospitalListVC` keeps
/// `PagedList<UQHomeHospitalModel> hospitals;`:
///
///     ListView* tableView = addTable();
///     tableView->rowHeight = HospitalListCell::Height;
///     tableView->bind<HospitalListCell>(hospitals.items(), &HospitalListCell::show, {this, openSite});
///     hospitals.attach(tableView, {.paging = {.end = ListEnd::ShortPage}},
///                      [this](const PageLoad<UQHomeHospitalModel>& page) { request(page); });
///     hospitals.refresh();
///
/// where `request` hands `page.success` and `page.failure` to the facade, which gives the rows.
///
/// Several lists that take turns in one view attach to one ListBody instead, which shows the selected one,
/// as the doctor's page (`UQGHNewView`) does with its slots and its reviews.
template <class Item>
class PagedList : public ListSource {
public:
    using Request = std::function<void(const PageLoad<Item>&)>;

    /// The list is alone on its view, with a body of its own. Until this call, and once the view has gone,
    /// nothing is loaded or shown.
    void attach(RecyclingView* view, const PagedListOptions& options, Request requestPage)
    {
        ownBody = std::make_unique<ListBody>(view, options.header, options.footer);
        attach(*ownBody, options, std::move(requestPage));
        ownBody->current = this;
    }

    /// The list is one of the sources of a body; it shows once the body is told to show it.
    void attach(ListBody& body, const PagedListOptions& listOptions, Request requestPage)
    {
        options = listOptions;
        pager.setPaging(options.paging);
        request = std::move(requestPage);
        shownBy = &body;
    }

    /// For lists that go by id: the cursor that a last row gives the next page.
    void setCursor(std::function<QString(const Item&)> cursorOf) { pager.cursorOf = std::move(cursorOf); }

    /// The rows have changed, and the view is about to show them: the place to regroup or measure them.
    Callback<const PageRequest&> onLoaded;
    /// A page has come while the list is shown, and the view shows it.
    Callback<const PageRequest&> onShown;
    OnError onFailed;

    /// Asks for the first page; the rows stay until it has come.
    void refresh() override { askFirst(false); }

    /// The same under the loading overlay, over the rows too.
    void reload() { askFirst(true); }

    /// The same for another filter or search: the old rows go at once.
    void restart()
    {
        clear();
        refresh();
    }

    /// Leaves the list blank, with no prompt and nothing under way.
    void clear()
    {
        pager.clear();
        if (isAttached())
            shownBy->sourceCleared(*this);
    }

    void fetchMore() override
    {
        if (!isAttached())
            return;
        if (const auto next = pager.askNext()) {
            loadingFirst = false;
            ask(*next);
        }
    }

    /// Call itemsChanged() after changing them.
    QList<Item>& items() { return pager.items; }
    const QList<Item>& items() const { return pager.items; }
    void itemsChanged() { showChange({}); }

    /// Changes the items that match, wherever they are by now: the way for a late reply to find its row.
    template <class Matches, class Change>
    void update(Matches matches, Change change)
    {
        for (Item& item : pager.items)
            if (matches(std::as_const(item)))
                change(item);
        itemsChanged();
    }

    /// Takes out the first item that matches; a list of one section closes over its row.
    template <class Matches>
    void remove(Matches matches)
    {
        const auto found = std::ranges::find_if(std::as_const(pager.items), matches);
        if (found == pager.items.cend())
            return;
        const int row = int(found - pager.items.cbegin());
        pager.items.removeAt(row);
        showChange(row);
    }

    bool isEmpty() const override { return pager.items.isEmpty(); }
    bool isLoading() const override { return pager.isLoading(); }
    bool hasMore() const override { return pager.hasMore(); }
    RefreshHeader* header() const { return isAttached() ? shownBy->header : nullptr; }
    void setEmptyText(const QString& text) { options.emptyText = text; }

private:
    bool isAttached() const { return shownBy && shownBy->view; }

    void askFirst(bool covers)
    {
        if (!isAttached())
            return;
        loadingFirst = true;
        shownBy->sourceLoading(*this, covers);
        ask(pager.askFirst());
    }

    void showChange(std::optional<int> removedRow)
    {
        if (isAttached())
            shownBy->sourceChanged(*this, removedRow);
    }

    void ask(const PageRequest& page)
    {
        request({page,
                 {this, [this, page](const QList<Item>& rows) { arrived(page, rows, {}); }},
                 {this, [this, page](const RequestError& error) { failed(page, error); }},
                 {this, [this, page](const QList<Item>& rows, int total) { arrived(page, rows, total); }}});
    }

    void arrived(const PageRequest& page, const QList<Item>& rows, std::optional<int> total)
    {
        if (!isAttached() || !pager.succeed(page, rows, total))
            return;
        onLoaded(page);
        shownBy->sourceArrived(*this);
        if (isShown())
            onShown(page);
    }

    void failed(const PageRequest& page, const RequestError& error)
    {
        if (!isAttached() || !pager.fail(page))
            return;
        shownBy->sourceFailed(*this, error);
        onFailed(error);
    }

    Pager<Item> pager;
    Request request;
    std::unique_ptr<ListBody> ownBody;
};
