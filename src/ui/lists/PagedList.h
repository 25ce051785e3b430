#pragma once

#include "ui/lists/PagedListDisplay.h"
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
/// prompt, the load-failed view with its retry. Keep one as a member, as `UQDepartDoctorListView` keeps
/// `PagedList<UQDepartmentDoctorModel> doctors;`:
///
///     m_tableView->rowHeight = UQDepartDoctorListCell::Height;
///     m_tableView->bind<UQDepartDoctorListCell>(doctors.items(), &UQDepartDoctorListCell::updateViewByData,
///                                               {this, &UQDepartDoctorListView::openDoctor});
///     doctors.attach(m_tableView, {.emptyText = "暂无医生"},
///                    [code = department.departMentId](const PageLoad<UQDepartmentDoctorModel>& page) {
///                        HTTPRequest::GH_depDoctorList(code, page.number, page.size, page.success,
///                                                      page.failure);
///                    });
///     doctors.refresh();
template <class Item>
class PagedList : public QObject {
public:
    using Request = std::function<void(const PageLoad<Item>&)>;

    /// Until this call, and once the view has gone, nothing is loaded or shown.
    void attach(RecyclingView* view, const PagedListOptions& options, Request requestPage)
    {
        pager.setPaging(options.paging);
        request = std::move(requestPage);
        display.emplace(view, options, Action(this, &PagedList::refresh),
                        Action(this, &PagedList::fetchMore));
    }

    /// For lists that go by id: the cursor that a last row gives the next page.
    void setCursor(std::function<QString(const Item&)> cursorOf) { pager.cursorOf = std::move(cursorOf); }

    /// The rows have changed, and the view is about to show them: the place to regroup or measure them.
    Callback<const PageRequest&> onLoaded;
    OnError onFailed;

    /// Asks for the first page; the rows stay until it has come.
    void refresh()
    {
        if (!isAttached())
            return;
        display->showLoading(pager.items.isEmpty());
        ask(pager.askFirst());
    }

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
            display->showNothing();
    }

    void fetchMore()
    {
        if (const auto next = pager.askNext())
            ask(*next);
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

    bool isLoading() const { return pager.isLoading(); }
    bool hasMore() const { return pager.hasMore(); }
    RefreshHeader* header() const { return isAttached() ? display->header : nullptr; }
    void setEmptyText(const QString& text) { display.value().options.emptyText = text; }

private:
    bool isAttached() const { return display && display->view; }

    void showChange(std::optional<int> removedRow)
    {
        if (isAttached())
            display->showChange(pager.items.isEmpty(), removedRow);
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
        display->showRows(pager.items.isEmpty(), pager.hasMore());
    }

    void failed(const PageRequest& page, const RequestError& error)
    {
        if (!isAttached() || !pager.fail(page))
            return;
        display->showFailure(error, pager.items.isEmpty(), pager.hasMore());
        onFailed(error);
    }

    Pager<Item> pager;
    Request request;
    std::optional<PagedListDisplay> display;
};
