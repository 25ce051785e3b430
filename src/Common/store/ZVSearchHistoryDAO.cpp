#include "Common/store/ZVSearchHistoryDAO.h"

#include "platform/core/Clock.h"

std::optional<QList<ZVSearchHistoryCoreDataModel>>
ZVSearchHistoryDAO::fetchSearchHistoryKeyword(const QString& text) const
{
    constexpr int mostWords = 10;
    const RowFilter filter = text.isEmpty() ? RowFilter() : RowFilter::contains("search_keyword", text);
    const RowOrder newestFirst{"create_time", Qt::DescendingOrder};
    const auto rows = store().fetch(Entity::SearchHistory, filter, {}, {newestFirst}, mostWords);
    if (!rows)
        return std::nullopt;

    QList<ZVSearchHistoryCoreDataModel> words;
    for (const StoredRow& row : *rows)
        words << ZVSearchHistoryCoreDataModel{row["search_keyword"].toString(),
                                              row["create_time"].toDateTime()};
    return words;
}

bool ZVSearchHistoryDAO::saveKeyword(const QString& word) const
{
    return insertIfAbsent(Entity::SearchHistory, {{"search_keyword", word}, {"create_time", Clock::now()}});
}

bool ZVSearchHistoryDAO::deleteKeyword(const QString& word) const
{
    return deleteData(Entity::SearchHistory, RowFilter::equal("search_keyword", word));
}

bool ZVSearchHistoryDAO::deleteAllData() const
{
    return deleteData(Entity::SearchHistory);
}
