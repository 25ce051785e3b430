#include "guide/filter/FilterCells.h"

#include "ui/Theme.h"

OfficeStaffFilterRightCell::OfficeStaffFilterRightCell(const Frame& frame) : Label(frame)
{
    setInsets({20, 0, 10, 0});
}

void OfficeStaffFilterRightCell::setData(const FilterRow& row, bool marked)
{
    setText(row.isLocation ? row.name + "(定位城市)" : row.name);
    setTextColor(marked ? Theme::Blue : Theme::Text);
}

OfficeStaffFilterLeftCell::OfficeStaffFilterLeftCell(const Frame& frame)
    : OfficeStaffFilterRightCell(frame), imgLeft(add<View>({0, (frame.height() - 20) / 2, 3, 20}))
{
    imgLeft->setBackgroundColor(Theme::Blue);
}

void OfficeStaffFilterLeftCell::setData(const FilterRow& row, bool marked)
{
    OfficeStaffFilterRightCell::setData(row, marked);
    imgLeft->setHidden(!marked);
    setBackgroundColor(marked ? QColor(Qt::white) : Theme::Background);
}
