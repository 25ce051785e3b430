#pragma once

#include "Common/store/ObjectStore.h"

#include <map>

/// The layout of the store's file. Entities and attributes may be added: stored rows are kept.
namespace StoreModel {

struct Table {
    QString name;
    /// The attribute that rows are looked up by.
    QString key;
    QStringList texts;
    QStringList numbers;
    /// Kept as milliseconds since 1970.
    QStringList dates;

    QStringList attributes() const { return texts + numbers + dates; }
};

const std::map<Entity, Table>& tables();

} // namespace StoreModel
