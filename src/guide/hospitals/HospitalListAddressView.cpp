#include "guide/hospitals/HospitalListAddressView.h"

#include "ui/Theme.h"

namespace {
constexpr qreal PinSize = 16;
}

HospitalListAddressView::HospitalListAddressView(const Frame& frame)
    : Button(frame, {}, {.size = Theme::BodySize, .color = Theme::Blue, .align = Qt::AlignRight})
{
    setPicture(Picture::glyph(0xE617, PinSize, Theme::Blue));
    setInsets({0, Screen::StatusBarHeight, Screen::SideMargin, 0});
    setAccessibleName("切换城市");
}
