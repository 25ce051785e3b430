#pragma once

#include "Common/json/Readers.h"

/// A topic that a user may be interested in, or a type of health service.
struct UQCategoryTagsModel {
    QString Id;
    QString name;

    static UQCategoryTagsModel from(const QJsonValue& json)
    {
        return {numberUQstringForKey(json, "id"), UQstringForKey(json, "name")};
    }
    /// The stored form, which from() reads back.
    QJsonObject toJson() const { return {{"id", Id}, {"name", name}}; }
};
