#include "reminders/form/UQMRCustomPickerView.h"

#include "platform/scroll/ListView.h"
#include "reminders/MedicationLook.h"
#include "ui/Theme.h"

namespace {

constexpr qreal RowHeight = 44;
constexpr qreal TallestList = 250;
constexpr qreal StripHeight = 10;
constexpr qreal TickSize = 26;

struct ChoiceCell : View {
    using View::View;

    Label* title = add<Label>({Screen::SideMargin, 0, Screen::Width - 70, RowHeight}, QString(),
                              TextStyle{.size = Theme::HeadingSize});
    ImageView* tick = add<ImageView>(
        {Screen::Width - Screen::SideMargin - TickSize, (RowHeight - TickSize) / 2, TickSize, TickSize},
        MedicationLook::tick());
};

} // namespace

UQMRCustomPickerView::UQMRCustomPickerView(const QStringList& titles, int selectedRow,
                                           Callback<int> didSelectedRow)
    : Popup(Entrance::FromBottom, 0.5)
{
    const qreal height = std::min(titles.size() * RowHeight, TallestList);
    placeCard({Screen::Width, StripHeight + height});

    auto* list = card()->add<ListView>({0, StripHeight, Screen::Width, height});
    list->rowHeight = RowHeight;
    list->bounces = false;
    list->separatorInset = {};
    list->rowCount = [titles](int) { return int(titles.size()); };
    list->rowFor = [list, titles, selectedRow](RowIndex index) {
        auto* cell = list->reuse<ChoiceCell>();
        cell->title->setText(titles[index.row]);
        cell->tick->setVisible(index.row == selectedRow);
        return cell;
    };
    list->onSelect = {this, [this, didSelectedRow](RowIndex index) {
                          didSelectedRow(index.row);
                          dismiss();
                      }};
    list->reloadData();
}
