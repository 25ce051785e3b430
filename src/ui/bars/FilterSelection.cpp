#include "ui/bars/FilterSelection.h"

#include "Common/cache/LocalData.h"

QStringList FilterSelection::getArrayBySelect(const QString& key)
{
    const QString stored = PublicConfig::getDataServicesByLocalData(key).toString();
    return stored.isEmpty() ? QStringList() : stored.split(',');
}

void FilterSelection::saveIds(const QStringList& ids, const QString& key)
{
    if (!key.isEmpty())
        PublicConfig::updateDataServicesToLocalData(ids.join(','), key);
}
