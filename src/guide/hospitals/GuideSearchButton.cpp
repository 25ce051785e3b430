#include "guide/hospitals/GuideSearchButton.h"

#include "ui/Theme.h"

GuideSearchButton::GuideSearchButton(const Frame& frame)
    : Button(frame, "搜索医院，获取该院就医指南", {.size = Theme::BodySize, .color = Theme::Placeholder})
{
    filled(Qt::white, 5)->outlined(Theme::Placeholder, 5, 0.5);
    setPicture(Picture("searchbarbtn").sized({15, 15}));
    setPicturePlace(PicturePlace::Left, 8);
}
