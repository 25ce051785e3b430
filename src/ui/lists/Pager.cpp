#include "ui/lists/Pager.h"

PageRequest PageCounter::askFirst()
{
    loading = true;
    return {paging.firstPage, paging.pageSize, 0, paging.firstCursor, true, ++serial};
}

std::optional<PageRequest> PageCounter::askNext(int rowCount, const QString& cursor)
{
    if (loading || !more)
        return {};
    loading = true;
    return PageRequest{nextPage, paging.pageSize, rowCount, rowCount > 0 ? cursor : paging.firstCursor,
                       false,    ++serial};
}

void PageCounter::arrived(const PageRequest& request, int received, int rowCount, std::optional<int> total)
{
    loading = false;
    nextPage = request.number + 1;
    more = !endsList(request.isFirst, received, rowCount, total);
}

void PageCounter::reset()
{
    loading = false;
    more = false;
}

bool PageCounter::endsList(bool isFirst, int received, int rowCount, std::optional<int> total) const
{
    const bool isShort = received < paging.pageSize;
    switch (paging.end) {
    case ListEnd::ShortPage:
        return received == 0 || isShort;
    case ListEnd::EmptyPage:
        return received == 0;
    case ListEnd::ShortFirstPage:
        return received == 0 || (isFirst && isShort);
    case ListEnd::ShortNonEmptyPage:
        return received > 0 && isShort;
    case ListEnd::Total:
        return received == 0 || (total ? rowCount >= *total : isShort);
    case ListEnd::SinglePage:
        return true;
    }
    return true;
}
