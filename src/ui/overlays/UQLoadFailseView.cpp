#include "ui/overlays/UQLoadFailseView.h"

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

/// The picture, the message and the button, centred together.
constexpr qreal ContentHeight = 192;
constexpr qreal PictureSize = 100;
constexpr qreal MessageGap = 20;
constexpr qreal MessageHeight = 20;
constexpr qreal ButtonGap = 12;
constexpr qreal ButtonInset = 10;
constexpr qreal ButtonHeight = 40;
constexpr qreal ButtonRadius = 4;

} // namespace

UQLoadFailseView::UQLoadFailseView(const Frame& frame, Action reload, const QString& text)
    : View(frame), onReload(std::move(reload))
{
    setBackgroundColor(Qt::white);
    auto* picture = add<ImageView>(
        {(frame.width() - PictureSize) / 2, (frame.height() - ContentHeight) / 2, PictureSize, PictureSize},
        "nonetworkprompt.png");
    message = add<Label>({0, picture->bottom() + MessageGap, frame.width(), MessageHeight},
                         text.isEmpty() ? NetworkFailed : text,
                         TextStyle{.size = Theme::HeadingSize, .color = 0x929292, .align = Qt::AlignCenter});
    auto* retry = add<Button>(
        {ButtonInset, message->bottom() + ButtonGap, frame.width() - 2 * ButtonInset, ButtonHeight},
        "刷新重试", TextStyle{.size = Theme::LargeSize, .color = Theme::Blue});
    retry->outlined(Theme::Blue, ButtonRadius)->setTitleColor(Qt::red, Button::Pressed);
    retry->setOnTap({this, [this] { onReload(); }});
}

QString UQLoadFailseView::textFor(const RequestError& error)
{
    if (!error.isAnswer())
        return NetworkFailed;
    if (!error.errorMsg.isEmpty())
        return error.errorMsg;
    return error.description.isEmpty() ? ServerFailed : error.description;
}

void UQLoadFailseView::setText(const QString& text)
{
    message->setText(text.isEmpty() ? NetworkFailed : text);
}
