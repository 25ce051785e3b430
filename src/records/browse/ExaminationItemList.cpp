#include "records/browse/ExaminationItemList.h"

#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

class ItemCell : public Label {
public:
    explicit ItemCell(const Frame& frame) : Label(frame, {}, {.size = Theme::BodySize, .color = 0x4e4e4e})
    {
        setInsets({20, 0, 22, 0});
    }
};

} // namespace

ExaminationItemList::ExaminationItemList(const Frame& frame) : ListView(frame)
{
    setBackgroundColor(Qt::white);
    rowHeight = 47;
    separatorColor = Theme::PaleLine;
    sectionCount = [this] { return int(keyArray.size()); };
    rowCount = [this](int section) { return int(childDatas.value(keyArray[section]).size()); };
    titleFor = [this](int section) { return keyArray[section]; };
    indexTitles = [this] { return keyArray; };
    rowFor = [this](RowIndex index) {
        auto* cell = reuse<ItemCell>();
        cell->setText(itemAt(index).name);
        return cell;
    };
    onSelect = {this, [this](RowIndex index) { onSelectItem(itemAt(index)); }};
}

void ExaminationItemList::setItems(const QList<UQExamineProjectModel>& items)
{
    childDatas.clear();
    for (const UQExamineProjectModel& item : items)
        childDatas[item.spellCode.isEmpty() ? "#" : item.spellCode] << item;
    keyArray = childDatas.keys();
    reloadData();
    scrollToTop(false);
}
