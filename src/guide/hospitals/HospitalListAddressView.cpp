#include "guide/hospitals/HospitalListAddressView.h"

#include "ui/Theme.h"

HospitalListAddressView::HospitalListAddressView(const Frame& frame)
    : Button(frame, {}, {.size = Theme::BodySize, .color = Theme::Blue, .align = Qt::AlignRight})
{
    setPicture(Picture::glyph(0xE617, 16, Theme::Blue));
    setInsets({0, Screen::StatusBarHeight, 15, 0});
    setAccessibleName("切换城市");
}
