#include "ui/bars/DeleteBar.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

constexpr qreal ButtonTop = 10;
constexpr qreal ButtonHeight = 30;
/// The single red button stands in the bar's middle, this far from either end.
constexpr qreal DeleteAllInset = 90;
constexpr qreal DeleteAllRadius = 3;
/// The line between the two halves reaches a little above and below their buttons.
constexpr qreal DividerTop = 8;
constexpr qreal DividerHeight = 34;
constexpr qreal DividerThickness = 1;

TextStyle titleStyle(const QColor& color)
{
    return {.size = Theme::BodySize, .color = color, .bold = true};
}

Frame bottomOf(const View* host)
{
    return {0, host->frame().height() - DeleteBar::Height, Screen::Width, DeleteBar::Height};
}

} // namespace

DeleteBar::DeleteBar(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    add<Hairline>({0, 0, frame.width(), Hairline::Thickness}, 0xdfdfdf);
}

DeleteBar::DeleteBar(const Frame& frame, Action deleteAll) : DeleteBar(frame)
{
    deleteButton = add<Button>({DeleteAllInset, ButtonTop, frame.width() - 2 * DeleteAllInset, ButtonHeight},
                               "全部删除", titleStyle(Qt::white));
    deleteButton->filled(0xf44d3a, DeleteAllRadius)->setOnTap(std::move(deleteAll));
}

DeleteBar::DeleteBar(const Frame& frame, Action selectAll, Action deleteSelected) : DeleteBar(frame)
{
    const qreal half = frame.width() / 2;
    selectAllButton = add<Button>({0, ButtonTop, half, ButtonHeight}, "全选", titleStyle(Theme::Text));
    selectAllButton->setOnTap(std::move(selectAll));
    add<Hairline>({half, DividerTop, DividerThickness, DividerHeight}, 0x929292);
    deleteButton = add<Button>({half, ButtonTop, half, ButtonHeight}, "删除", titleStyle(Theme::Blue));
    deleteButton->setOnTap(std::move(deleteSelected));
}

DeleteBar* getDeleteView(View* host, Action deleteAll)
{
    return host->add<DeleteBar>(bottomOf(host), std::move(deleteAll));
}

DeleteBar* getDeleteViewByDelAction(View* host, Action selectAll, Action deleteSelected)
{
    return host->add<DeleteBar>(bottomOf(host), std::move(selectAll), std::move(deleteSelected));
}
