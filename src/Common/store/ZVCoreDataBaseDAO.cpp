#include "Common/store/ZVCoreDataBaseDAO.h"

#include "Common/store/StoreModel.h"
#include "platform/core/Runtime.h"

namespace {

RowFilter sameKey(Entity entity, const StoredRow& row)
{
    const QString& key = StoreModel::tables().at(entity).key;
    return RowFilter::equal(key, row[key]);
}

} // namespace

ObjectStore& ZVCoreDataBaseDAO::store()
{
    return shared<ObjectStore>();
}

std::optional<StoredRows> ZVCoreDataBaseDAO::fetchData(Entity entity, const RowFilter& predicate,
                                                       const QStringList& properties,
                                                       const QList<RowOrder>& sort) const
{
    return store().fetch(entity, predicate, properties, sort);
}

bool ZVCoreDataBaseDAO::deleteData(Entity entity, const RowFilter& predicate) const
{
    return store().remove(entity, predicate);
}

bool ZVCoreDataBaseDAO::insertIfAbsent(Entity entity, const StoredRow& row) const
{
    const auto stored = store().count(entity, sameKey(entity, row));
    return stored && (*stored > 0 || store().insert(entity, row));
}

bool ZVCoreDataBaseDAO::insertOrUpdate(Entity entity, const StoredRow& row) const
{
    return store().transaction([&] {
        const auto stored = fetchData(entity, sameKey(entity, row), {StoreModel::tables().at(entity).key});
        if (!stored)
            return false;
        if (stored->isEmpty())
            return store().insert(entity, row);
        for (const StoredRow& duplicate : stored->mid(1))
            if (!deleteData(entity, RowFilter::sameAs(duplicate)))
                return false;
        return store().update(entity, RowFilter::sameAs(stored->first()), row);
    });
}
