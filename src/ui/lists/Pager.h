#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

/// How a list knows that it has had its last page. An empty page always ends it. Lists differ here, so each
/// states its own.
enum class ListEnd {
    ShortPage,         ///< a page with fewer rows than were asked for
    EmptyPage,         ///< nothing else
    ShortFirstPage,    ///< a first page with fewer rows than were asked for; a later one never
    ShortNonEmptyPage, ///< a page with some rows, but fewer than were asked for; an empty one never
    Total,             ///< as many rows as the reply's total; as ShortPage where it gives none
    SinglePage,        ///< there is only one
};

struct Paging {
    int pageSize = 10;
    int firstPage = 1;
    ListEnd end = ListEnd::ShortPage;
    /// The cursor of the first page, for lists that go by id.
    QString firstCursor;
};

/// One page, as it is asked for.
struct PageRequest {
    int number = 0;
    int size = 0;
    int offset = 0; ///< how many rows come before it
    QString cursor; ///< the id of the row before it
    bool isFirst = false;
    int serial = 0;
};

/// Which page a list asks for next, and which replies it takes. Pager adds the rows.
class PageCounter {
public:
    Paging paging;

    /// Supersedes whatever is under way.
    PageRequest askFirst();
    /// None while a page is under way, before the first has come, and after the last.
    std::optional<PageRequest> askNext(int rowCount, const QString& cursor);
    bool awaits(const PageRequest& request) const { return loading && request.serial == serial; }
    void arrived(const PageRequest& request, int received, int rowCount, std::optional<int> total);
    /// The page will not come, or is no longer wanted; the next to ask for stays the same.
    void giveUp() { loading = false; }
    void reset();

    bool isLoading() const { return loading; }
    bool hasMore() const { return more; }

private:
    bool endsList(bool isFirst, int received, int rowCount, std::optional<int> total) const;

    int serial = 0;
    int nextPage = 0;
    bool loading = false;
    bool more = false;
};

/// The rows of a paged list. A reply is applied as the page that it was asked for, a superseded one is
/// dropped, and the page number advances only on success.
template <class Item>
class Pager {
public:
    explicit Pager(const Paging& paging = {}) { counter.paging = paging; }

    QList<Item> items;
    /// For lists that go by id: the cursor that a last row gives the next page.
    std::function<QString(const Item&)> cursorOf;

    void setPaging(const Paging& paging) { counter.paging = paging; }
    bool isLoading() const { return counter.isLoading(); }
    bool hasMore() const { return counter.hasMore(); }

    /// The rows stay until the page has come.
    PageRequest askFirst() { return counter.askFirst(); }

    std::optional<PageRequest> askNext()
    {
        return counter.askNext(int(items.size()),
                               cursorOf && !items.isEmpty() ? cursorOf(items.last()) : QString());
    }

    /// False when the reply was dropped.
    bool succeed(const PageRequest& request, const QList<Item>& page, std::optional<int> total = {})
    {
        if (!counter.awaits(request))
            return false;
        items = request.isFirst ? page : items + page;
        counter.arrived(request, int(page.size()), int(items.size()), total);
        return true;
    }

    /// False when the failure no longer matters.
    bool fail(const PageRequest& request)
    {
        if (!counter.awaits(request))
            return false;
        counter.giveUp();
        return true;
    }

    /// Forgets the rows and whatever is under way.
    void clear()
    {
        items.clear();
        counter.reset();
    }

private:
    PageCounter counter;
};
