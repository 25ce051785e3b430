#include "ui/overlays/UQLoadFailseView.h"

#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

UQLoadFailseView::UQLoadFailseView(const Frame& frame, Action reload, const QString& text)
    : View(frame), onReload(std::move(reload))
{
    constexpr qreal ContentHeight = 192;
    setBackgroundColor(Qt::white);
    auto* picture = add<ImageView>(
        {(frame.width() - 100) / 2, (frame.height() - ContentHeight) / 2, 100, 100}, "nonetworkprompt.png");
    message =
        add<Label>({0, picture->bottom() + 20, frame.width(), 20}, text.isEmpty() ? NetworkFailed : text,
                   TextStyle{.size = Theme::HeadingSize, .color = 0x929292, .align = Qt::AlignCenter});
    auto* retry = add<Button>({10, message->bottom() + 12, frame.width() - 20, 40}, "刷新重试",
                              TextStyle{.size = Theme::LargeSize, .color = Theme::Blue});
    retry->outlined(Theme::Blue, 4)->setTitleColor(Qt::red, Button::Pressed);
    retry->setOnTap({this, [this] { onReload(); }});
}

QString UQLoadFailseView::textFor(const RequestError& error)
{
    if (!error.isAnswer())
        return NetworkFailed;
    if (!error.errorMsg.isEmpty())
        return error.errorMsg;
    return error.description.isEmpty() ? NetworkFailed : error.description;
}

void UQLoadFailseView::setText(const QString& text)
{
    message->setText(text.isEmpty() ? NetworkFailed : text);
}
