#pragma once

#include <QList>
#include <QString>

/// The lower-case first letter of a Chinese character's pinyin; any other character comes back unchanged.
QChar hanziSpellInitial(QChar character);
/// "bj" for "北京".
QString spellInitials(const QString& text);
/// Whether the key, in lower case, occurs in the lower-cased text or in its initials.
bool matchesSearch(const QString& text, const QString& key);

/// The elements whose text matches the key, in order; all of them for the empty key.
/// Where a flag is named, a search sets it on every element to whether that element was found.
template <class Element>
QList<Element> getSearchContentList(QList<Element>& elements, const QString& key, QString Element::*text,
                                    bool Element::*flag = nullptr)
{
    if (key.isEmpty())
        return elements;
    QList<Element> found;
    for (Element& element : elements) {
        const bool matches = matchesSearch(element.*text, key);
        if (flag)
            element.*flag = matches;
        if (matches)
            found.append(element);
    }
    return found;
}

/// The entries that a list shows under one letter of its index.
template <class Entry>
struct UQListNameModel {
    QString spellcode;
    QList<Entry> array;
};
