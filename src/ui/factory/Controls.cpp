#include "ui/factory/Controls.h"

#include "ui/Theme.h"

Button* ComponentsFactory::buttonWithType(const QString& title, const Frame& frame, const Picture& image,
                                          const Picture& tappedImage, Action action)
{
    auto* button = new Button(frame, title, {.size = Theme::CaptionSize, .color = Qt::white, .bold = true});
    button->setBackgroundPicture(image);
    if (!tappedImage.isNull())
        button->setBackgroundPicture(tappedImage, Button::Pressed);
    button->setOnTap(std::move(action));
    return button;
}

Label* ComponentsFactory::labelWithFrame(const Frame& frame, const QString& text, TextStyle style,
                                         bool hasShadow)
{
    style.align = Qt::AlignCenter;
    auto* label = new Label(frame, text, style);
    if (hasShadow)
        label->setShadowColor(Qt::black);
    return label;
}

Label* ComponentsFactory::labelWithText(const QString& text, qreal fontSize, qreal x, qreal y)
{
    auto* label = new Label({x, y, 0, 0}, text, {.size = fontSize, .color = Qt::black});
    label->sizeToFit();
    return label;
}

Label* ComponentsFactory::lableWithText(const QString& text, const QColor& titleColor, qreal fontSize)
{
    return labelWithFrame({0, 0, 195, 44}, text, {.size = fontSize, .color = titleColor, .minimumSize = 12});
}

TextField* ComponentsFactory::textFieldWithFrame(const Frame& frame, BorderStyle border,
                                                 const TextStyle& style, const QColor& backgroundColor,
                                                 KeyboardType keyboard)
{
    auto* field = new TextField(frame, {}, style);
    field->setBackgroundColor(backgroundColor);
    field->setShowsClearButton(true);
    field->setDigitsOnly(keyboard == KeyboardType::NumberPad);
    if (border != BorderStyle::None) {
        field->setBorder(Theme::Line);
        field->setCornerRadius(border == BorderStyle::RoundedRect ? 5 : 0);
        field->setInsets({7, 0, 2, 0});
    }
    return field;
}

TextView* ComponentsFactory::textViewWithFrame(const Frame& frame, const TextStyle& style,
                                               const QString& text)
{
    auto* view = new TextView(frame, {}, style);
    view->setText(text);
    return view;
}
