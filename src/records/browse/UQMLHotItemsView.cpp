#include "records/browse/UQMLHotItemsView.h"

#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {
constexpr int Columns = 3;
constexpr int MostItems = 6;
constexpr qreal ItemHeight = 21;
constexpr qreal ItemInset = 8;
constexpr qreal RowGap = 10;
constexpr qreal GridTop = 42;
constexpr qreal GridHeight = 53;
} // namespace

UQMLHotItemsCell::UQMLHotItemsCell(const Frame& frame, const UQSearchKeyModel& item)
    : Button(frame, item.key, {.size = Theme::CaptionSize, .color = Theme::Blue})
{
    outlined(Theme::Blue, frame.height() / 2)->setInsets({4, 0, 4, 0});
}

UQMLHotItemsView::UQMLHotItemsView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    add<Label>({10, 15, 80, 15}, "热门项目", TextStyle{.size = Theme::FootnoteSize});
    grid = add<View>({0, GridTop, frame.width(), GridHeight});
}

void UQMLHotItemsView::fillViewWithValue(const QList<UQSearchKeyModel>& items)
{
    grid->removeAllSubviews();
    const qreal column = frame().width() / Columns;
    for (int index = 0; index < std::min<int>(items.size(), MostItems); ++index) {
        const UQSearchKeyModel item = items[index];
        grid->add<UQMLHotItemsCell>({index % Columns * column + ItemInset,
                                     index / Columns * (ItemHeight + RowGap), column - 2 * ItemInset,
                                     ItemHeight},
                                    item)
            ->setOnTap({this, [this, item] { onSelect(item); }});
    }
}
