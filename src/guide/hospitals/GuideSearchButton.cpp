#include "guide/hospitals/GuideSearchButton.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

constexpr qreal CornerRadius = 5;
constexpr QSizeF GlassSize{15, 15};
constexpr qreal GlassGap = 8;

} // namespace

GuideSearchButton::GuideSearchButton(const Frame& frame)
    : Button(frame, "搜索医院，获取该院就医指南", {.size = Theme::BodySize, .color = Theme::Placeholder})
{
    filled(Qt::white, CornerRadius)->outlined(Theme::Placeholder, CornerRadius, Hairline::Thickness);
    setPicture(Picture("searchbarbtn").sized(GlassSize));
    setPicturePlace(PicturePlace::Left, GlassGap);
}
