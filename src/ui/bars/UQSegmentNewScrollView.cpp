#include "ui/bars/UQSegmentNewScrollView.h"

namespace {

constexpr qreal FilterWidth = 54;
constexpr qreal TitleSpace = 30;
/// Room kept after the last title, more when the filter button covers the bar's end.
constexpr qreal EndRoom = 20;
constexpr qreal EndRoomBesideFilter = 50;

} // namespace

UQSegmentNewScrollView::UQSegmentNewScrollView(const Frame& frame)
    : ScrollingSegmentBar(frame, {Theme::Line, Hairline::Thickness}, TitleSpace),
      filterButton(add<Button>({frame.width() - FilterWidth, 0, FilterWidth, frame.height() - 1}))
{
    filterButton->setBackgroundPicture("sshapezxsection");
    filterButton->setAccessibleName("筛选分类");
    filterButton->setDimsWhenPressed(false);
    filterButton->setOnTap({this, [this] { onFilter(); }});
    setSelectType(Type::Filter);
}

void UQSegmentNewScrollView::setSelectType(Type type)
{
    filterButton->setHidden(type == Type::Underline);
    indicator->setHidden(type == Type::Filter);
}

qreal UQSegmentNewScrollView::endRoom() const
{
    return filterButton->isHidden() ? EndRoom : EndRoomBesideFilter;
}

ScrollingSegmentBar::Spacing UQSegmentNewScrollView::spacing(qreal titlesWidth) const
{
    Spacing gaps = ScrollingSegmentBar::spacing(titlesWidth);
    gaps.after += endRoom();
    return gaps;
}

void UQSegmentNewScrollView::clickAtRow(int row)
{
    if (const Button* button = arrayButton().value(row))
        scrollView->scrollTo({button->right() + 1.5 * space + endRoom() - frame().width(), 0}, false);
    ScrollingSegmentBar::clickAtRow(row);
}

void UQSegmentNewScrollView::markSelected(int index)
{
    ScrollingSegmentBar::markSelected(index);
    for (Button* button : arrayButton()) {
        TextStyle style = button->textStyle();
        style.size = button->isSelected() ? selectTitleSize : titleSize;
        button->setTextStyle(style);
        button->setWidth(widthOf(button->title(), style.size));
    }
}
