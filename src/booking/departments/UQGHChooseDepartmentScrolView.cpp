#include "booking/departments/UQGHChooseDepartmentScrolView.h"

#include "platform/controls/Button.h"
#include "routes/BookingRoutes.h"
#include "ui/Theme.h"

namespace {
constexpr int Columns = 3;
constexpr qreal Margin = 14;
constexpr qreal Gap = 3;
constexpr qreal RowPitch = 38;
constexpr qreal ButtonHeight = 30;
constexpr qreal ContentFoot = 40;
constexpr qreal ButtonWidth = (Screen::Width - 2 * Margin - (Columns - 1) * Gap) / Columns;
} // namespace

void UQGHChooseDepartmentScrolView::updateWithArray(const QList<UQDepartmentModel>& departments)
{
    for (View* button : std::exchange(buttons, {}))
        button->removeFromSuperview();

    for (const UQDepartmentModel& department : departments) {
        const auto [row, column] = std::div(int(buttons.size()), Columns);
        auto* button = add<Button>(
            {Margin + (ButtonWidth + Gap) * column, Margin + RowPitch * row, ButtonWidth, ButtonHeight},
            department.Title, TextStyle{.size = Theme::CaptionSize, .color = 0x4e4e4e});
        const routes::DepartmentDoctors doctors{department.DepartMentId, department.Title};
        button->outlined(0xcdcdd0, 4)->setOnTap({this, [doctors] { routes::push(doctors); }});
        buttons += button;
    }
    setContentHeight((buttons.isEmpty() ? frame().height() : buttons.last()->bottom()) + ContentFoot);
}
