#include "ui/search/UQSearchBtn.h"

#include "ui/Theme.h"

namespace {

constexpr QColor PaleGrey{Theme::GroupedBackground};
constexpr qreal GlassLeft = 6;
constexpr qreal GlassSize = 22;
constexpr qreal PlaceholderLeft = 30;
constexpr qreal PlaceholderWidth = 180;
constexpr qreal CornerRadius = 4;

QColor boxColor(UQSearchBtn::Type type)
{
    switch (type) {
    case UQSearchBtn::Type::Bare:
        return Qt::transparent;
    case UQSearchBtn::Type::Translucent:
        return {255, 255, 255, 128};
    case UQSearchBtn::Type::DarkGrey:
        return 0xc4c4c4;
    case UQSearchBtn::Type::LightGrey:
        break;
    }
    return PaleGrey;
}

} // namespace

UQSearchBtn::UQSearchBtn(const Frame& frame)
    : Button(frame),
      bgImageView(add<ImageView>({GlassLeft, (frame.height() - GlassSize) / 2, GlassSize, GlassSize},
                                 "icon_searchgraycolor")),
      placeOlderLabel(add<Label>({PlaceholderLeft, 0, PlaceholderWidth, frame.height()}, QString(),
                                 TextStyle{.size = Theme::BodySize, .color = Theme::Placeholder}))
{
    filled(PaleGrey, CornerRadius);
    setAccessibleName("搜索");
}

void UQSearchBtn::setSearchTitle(const QString& title)
{
    placeOlderLabel->setText(title);
    setAccessibleName(title.isEmpty() ? "搜索" : title);
}

void UQSearchBtn::setSearchType(Type type)
{
    const bool onColour = type == Type::Bare || type == Type::Translucent;
    placeOlderLabel->setTextColor(onColour ? QColor(Qt::white) : Theme::HintText);
    bgImageView->setPicture(onColour ? "searchwhite" : "icon_searchgraycolor");
    setBackgroundColor(boxColor(type));
}
