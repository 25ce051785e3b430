#include "Common/store/ZVURLCacheDAO.h"

#include "platform/core/Clock.h"

std::optional<QString> ZVURLCacheDAO::fetchURLCacheByURLString(const QString& key) const
{
    const auto rows =
        fetchData(Entity::CacheRequestData, RowFilter::equal("requst_url", key), {"respose_message"});
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first()["respose_message"].toString();
}

bool ZVURLCacheDAO::saveURLCache(const QString& key, const QString& requsetParam,
                                 const QString& message) const
{
    return insertOrUpdate(Entity::CacheRequestData, {{"requst_url", key},
                                                     {"requst_param", requsetParam},
                                                     {"respose_message", message},
                                                     {"cache_time", Clock::now()}});
}

bool ZVURLCacheDAO::deleteURLCacheByURLString(const QString& key) const
{
    return deleteData(Entity::CacheRequestData, RowFilter::equal("requst_url", key));
}

bool ZVURLCacheDAO::clearAll() const
{
    return deleteData(Entity::CacheRequestData);
}
