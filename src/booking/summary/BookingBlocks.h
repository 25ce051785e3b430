#pragma once

#include "models/UQSubcribeInfoModel.h"
#include "platform/view/View.h"

/// The white blocks in which the success page and the detail page show a booking. Each is as wide as the
/// screen and as high as its contents.
namespace BookingBlocks {

inline constexpr QColor PageBackground{246, 246, 246};

/// The hospital, the department, the fee and the time. The name wraps within `nameWidth`.
View* addHospital(View* host, qreal top, const UQSubcribeInfoModel& booking, const QString& fee,
                  qreal nameWidth);
/// The pick-up code and where to go.
View* addPickUp(View* host, qreal top, const UQSubcribeInfoModel& booking);
View* addPatient(View* host, qreal top, const UQSubcribeInfoModel& booking);

} // namespace BookingBlocks
