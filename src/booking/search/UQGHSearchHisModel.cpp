#include "booking/search/UQGHSearchHisModel.h"

#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"

namespace {

constexpr auto CacheEntry = "HisSearchGHData";

void store(const QStringList& keys)
{
    QJsonArray entries;
    for (const QString& key : keys)
        entries += QJsonObject{{"key", key}};
    PublicConfig::updateDataServicesToLocalData(QJsonObject{{"result", entries}}, CacheEntry);
}

} // namespace

QStringList UQGHSearchHisModel::getRecordArray()
{
    QStringList keys;
    for (const QJsonValue entry :
         arrayObjectForKey(PublicConfig::getDataServicesByLocalData(CacheEntry), "result"))
        keys += UQstringForKey(entry, "key");
    return keys;
}

void UQGHSearchHisModel::add(const QString& key)
{
    QStringList keys = getRecordArray();
    keys.removeAll(key);
    keys.prepend(key);
    store(keys.mid(0, maxLen));
}

bool UQGHSearchHisModel::deleteByrow(int row)
{
    QStringList keys = getRecordArray();
    if (row < 0 || row >= keys.size())
        return false;
    keys.removeAt(row);
    store(keys);
    return true;
}

void UQGHSearchHisModel::deleteAllData()
{
    store({});
}
