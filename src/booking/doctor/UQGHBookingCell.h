/// One day of a doctor's booking slots.
#pragma once

#include "models/UQGHBookingModel.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// The values of a day's `HaoType`.
namespace DayState {
inline constexpr int Full = 1;
inline constexpr int Open = 2;
inline constexpr int Suspended = 3;
} // namespace DayState

/// One day of a doctor's slots: date, kind, fee and state, and the grid of slots when it is expanded.
class UQGHBookingCell : public View {
public:
    static constexpr qreal CollapsedHeight = 60;

    explicit UQGHBookingCell(const Frame& frame);

    static qreal gridHeight(const UQGHBookingModel& day);
    static qreal heightFor(const UQGHBookingModel& day);
    void updateByData(const UQGHBookingModel& day);

    /// Gets the day and the slot as they are shown, whatever has become of the list since.
    Callback<const UQGHBookingModel&, const UQGHBookingModelItem&> viewItemClick;

private:
    void showSlots(const UQGHBookingModel& day);

    Label* timeLabel;
    Label* postLabel;
    Label* priceLabel;
    ImageView* imageStatus;
    View* detailListView;
    ImageView* sj;
    View* lineLabel;
};
