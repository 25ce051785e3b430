#pragma once

#include "platform/controls/Label.h"
#include "platform/scroll/ListView.h"
#include "ui/Theme.h"

#include <QMap>

/// A name in a lettered list.
class LetteredRow : public Label {
public:
    static constexpr qreal Height = 47;

    explicit LetteredRow(const Frame& frame) : Label(frame, {}, {.size = Theme::BodySize, .color = 0x4e4e4e})
    {
        setInsets({20, 0, 22, 0});
    }
};

/// Names under their index letters, in the order given within each letter; the letters sorted by their
/// character codes, and down the right edge. An item without a letter goes under "#".
template <class Item>
class LetteredList : public ListView {
public:
    LetteredList(const Frame& frame, QString Item::*letter, QString Item::*name)
        : ListView(frame), letterOf(letter), nameOf(name)
    {
        setBackgroundColor(Qt::white);
        rowHeight = LetteredRow::Height;
        separatorColor = Theme::PaleLine;
        sectionCount = [this] { return int(keyArray.size()); };
        rowCount = [this](int section) { return int(childDatas.value(keyArray[section]).size()); };
        titleFor = [this](int section) { return keyArray[section]; };
        indexTitles = [this] { return keyArray; };
        rowFor = [this](RowIndex index) {
            auto* cell = reuse<LetteredRow>();
            cell->setText(itemAt(index).*nameOf);
            return cell;
        };
        onSelect = {this, [this](RowIndex index) { onSelectItem(itemAt(index)); }};
    }

    void setItems(const QList<Item>& items)
    {
        childDatas.clear();
        for (const Item& item : items)
            childDatas[(item.*letterOf).isEmpty() ? "#" : item.*letterOf] << item;
        keyArray = childDatas.keys();
        reloadData();
        scrollToTop(false);
    }

    const QStringList& letters() const { return keyArray; }

    Callback<const Item&> onSelectItem;

private:
    Item itemAt(RowIndex index) const { return childDatas[keyArray[index.section]][index.row]; }

    QString Item::*const letterOf;
    QString Item::*const nameOf;
    QMap<QString, QList<Item>> childDatas;
    QStringList keyArray;
};
