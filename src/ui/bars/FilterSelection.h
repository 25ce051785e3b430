#pragma once

#include "platform/core/UserDefaults.h"

#include <QStringList>

#include <algorithm>

/// Which tags of a filter group the user has chosen, kept between runs under the group's key.
/// A tag is any record with `tagId`, `tagName` and `hasSelect`.
namespace FilterSelection {

/// The stored ids, in their order.
QStringList getArrayBySelect(const QString& key);
/// An empty key stores nothing.
void saveIds(const QStringList& ids, const QString& key);

/// The names of all tags.
template <class Tag>
QStringList areaDicArrayNoFilter(const QList<Tag>& tags)
{
    QStringList names;
    for (const Tag& tag : tags)
        names << tag.tagName;
    return names;
}

/// The names of the chosen tags and of the fixed ones, which have no id.
template <class Tag>
QStringList areaDicArray(QList<Tag> tags)
{
    tags.removeIf([](const Tag& tag) { return !tag.hasSelect && !tag.tagId.isEmpty(); });
    return areaDicArrayNoFilter(tags);
}

/// Marks the stored choice in `tags`, and returns the chosen ones in their stored order.
template <class Tag>
QList<Tag> getSelectFilterArray(QList<Tag>& tags, const QString& key)
{
    for (Tag& tag : tags)
        tag.hasSelect = false;
    QList<Tag> chosen;
    for (const QString& id : getArrayBySelect(key)) {
        if (const auto tag = std::ranges::find(tags, id, &Tag::tagId); tag != tags.end()) {
            tag->hasSelect = true;
            chosen << *tag;
        }
    }
    return chosen;
}

template <class Tag>
void saveFilter(const QList<Tag>& chosen, const QString& key)
{
    QStringList ids;
    for (const Tag& tag : chosen)
        ids << tag.tagId;
    saveIds(ids, key);
}

/// Chooses every tag, the first time that the group has any.
template <class Tag>
void loadAllSelect(const QString& key, const QList<Tag>& tags)
{
    if (tags.isEmpty() || UserDefaults::flag(key))
        return;
    saveFilter(tags, key);
    UserDefaults::set(key, true);
}

} // namespace FilterSelection
