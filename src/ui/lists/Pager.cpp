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
    if (received == 0 || paging.end == ListEnd::SinglePage)
        return true;
    if (paging.end == ListEnd::ShortFirstPage)
        return isFirst && received < paging.pageSize;
    if (paging.end == ListEnd::Total && total)
        return rowCount >= *total;
    return paging.end != ListEnd::EmptyPage && received < paging.pageSize;
}
