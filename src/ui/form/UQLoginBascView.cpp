#include "ui/form/UQLoginBascView.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "ui/Theme.h"

UQLoginBascView::UQLoginBascView(const Frame& frame, const Picture& icon, const QString& placeholder)
    : View(frame),
      textField(add<TextField>({40, 0, frame.width() - 40, 40}, placeholder,
                               TextStyle{.size = Theme::CaptionSize})),
      separator(add<Hairline>({30, 5, 0.5, 30}))
{
    setCornerRadius(5);
    add<ImageView>({0, 5, 30, 30}, icon, ContentMode::Center);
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
