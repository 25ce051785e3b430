#pragma once

#include "Common/store/ObjectStore.h"

/// What the access objects share. They hold no state: make one wherever it is needed.
/// An operation that changes the store returns false when the change was not kept.
class ZVCoreDataBaseDAO {
public:
    /// Nothing, as opposed to an empty list, when the store failed.
    std::optional<StoredRows> fetchData(Entity entity, const RowFilter& predicate = {},
                                        const QStringList& properties = {},
                                        const QList<RowOrder>& sort = {}) const;
    bool deleteData(Entity entity, const RowFilter& predicate = {}) const;

protected:
    static ObjectStore& store();

    /// Inserts the row unless one with its key is stored.
    bool insertIfAbsent(Entity entity, const StoredRow& row) const;
    /// Leaves exactly one row with this row's key, holding its values.
    bool insertOrUpdate(Entity entity, const StoredRow& row) const;
};
