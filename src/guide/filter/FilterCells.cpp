#include "guide/filter/FilterCells.h"

#include "ui/Theme.h"

namespace {

constexpr QMarginsF TextInsets{20, 0, 10, 0};
/// The blue mark at the left edge of the chosen group.
constexpr qreal MarkWidth = 3;
constexpr qreal MarkHeight = 20;

} // namespace

OfficeStaffFilterRightCell::OfficeStaffFilterRightCell(const Frame& frame) : Label(frame)
{
    setInsets(TextInsets);
}

void OfficeStaffFilterRightCell::setData(const FilterRow& row, bool marked)
{
    setText(row.isLocation ? row.name + "(定位城市)" : row.name);
    setTextColor(marked ? Theme::Blue : Theme::Text);
}

OfficeStaffFilterLeftCell::OfficeStaffFilterLeftCell(const Frame& frame)
    : OfficeStaffFilterRightCell(frame),
      imgLeft(add<View>({0, (frame.height() - MarkHeight) / 2, MarkWidth, MarkHeight}))
{
    imgLeft->setBackgroundColor(Theme::Blue);
}

void OfficeStaffFilterLeftCell::setData(const FilterRow& row, bool marked)
{
    OfficeStaffFilterRightCell::setData(row, marked);
    imgLeft->setHidden(!marked);
    setBackgroundColor(marked ? QColor(Qt::white) : Theme::Background);
}
