#pragma once

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// What the medication pages have in common.
namespace MedicationLook {

inline constexpr QColor Orange{0xff, 0x99, 0x05};

Picture tick();
/// Puts an arrow at the right end of a row.
ImageView* addArrow(View& row);
/// "打卡3次，缺打卡2次", with the counts coloured.
QList<Label::Piece> punchSummary(int punched, int missed);

} // namespace MedicationLook
