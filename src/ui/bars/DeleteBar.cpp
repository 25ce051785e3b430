#include "ui/bars/DeleteBar.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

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
    deleteButton = add<Button>({90, 10, frame.width() - 180, 30}, "全部删除", titleStyle(Qt::white));
    deleteButton->filled(0xf44d3a, 3)->setOnTap(std::move(deleteAll));
}

DeleteBar::DeleteBar(const Frame& frame, Action selectAll, Action deleteSelected) : DeleteBar(frame)
{
    const qreal half = frame.width() / 2;
    selectAllButton = add<Button>({0, 10, half, 30}, "全选", titleStyle(Theme::Text));
    selectAllButton->setOnTap(std::move(selectAll));
    add<Hairline>({half, 8, 1, 34}, 0x929292);
    deleteButton = add<Button>({half, 10, half, 30}, "删除", titleStyle(Theme::Blue));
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
