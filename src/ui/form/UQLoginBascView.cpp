#include "ui/form/UQLoginBascView.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "ui/Theme.h"

namespace {

/// An icon at the left, a line after it, then the field.
constexpr qreal IconSize = 30;
constexpr qreal IconTop = 5;
constexpr qreal FieldLeft = 40;
constexpr qreal FieldHeight = 40;
constexpr qreal CornerRadius = 5;

} // namespace

UQLoginBascView::UQLoginBascView(const Frame& frame, const Picture& icon, const QString& placeholder)
    : View(frame),
      textField(add<TextField>({FieldLeft, 0, frame.width() - FieldLeft, FieldHeight}, placeholder,
                               TextStyle{.size = Theme::CaptionSize})),
      separator(add<Hairline>({IconSize, IconTop, Hairline::Thickness, IconSize}))
{
    setCornerRadius(CornerRadius);
    add<ImageView>({0, IconTop, IconSize, IconSize}, icon, ContentMode::Center);
    textField->setShowsClearButton(true);
    textField->onBeginEditing = {this, [this] { textFieldBecomefistResponse(textField); }};
    setColors(Qt::white, Qt::white, 0xb3e2f6);
}

void UQLoginBascView::modifyLayout()
{
    setColors(0x808080, Qt::black, Theme::Placeholder);
}

void UQLoginBascView::setColors(const QColor& lines, const QColor& text, const QColor& placeholder)
{
    setBorder(lines);
    separator->setColor(lines);
    textField->setTextColor(text);
    textField->setPlaceholderColor(placeholder);
}
