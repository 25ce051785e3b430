#include "reminders/MedicationLook.h"

#include "ui/Theme.h"

Picture MedicationLook::tick()
{
    return Picture::glyph(0xE624, 25, 0x5ad348);
}

ImageView* MedicationLook::addArrow(View& row)
{
    const Frame frame{row.frame().width() - 27, (row.frame().height() - 14) / 2, 14, 14};
    return row.add<ImageView>(frame, Picture::glyph(0xE600, 13, Theme::FaintIcon));
}

QList<Label::Piece> MedicationLook::punchSummary(int punched, int missed)
{
    return {{"打卡"},
            {QString::number(punched), {.color = Theme::Blue}},
            {"次，缺打卡"},
            {QString::number(missed), {.color = Orange}},
            {"次"}};
}
