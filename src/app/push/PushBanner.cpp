#include "app/push/PushBanner.h"

#include "platform/controls/Button.h"
#include "platform/pages/Window.h"
#include "ui/Theme.h"

namespace {

constexpr Duration SlideDuration = 600ms;
constexpr Duration StayDuration = 6s;
constexpr Frame StripFrame{Screen::Width - 152, 0, 148, Screen::StatusBarHeight};

} // namespace

void PushBanner::post(const QString& text, Action tapped)
{
    waiting.append({text, std::move(tapped)});
    if (!strip)
        showNext();
}

void PushBanner::showNext()
{
    if (waiting.isEmpty())
        return;
    const Message message = waiting.takeFirst();

    auto* button = new Button(StripFrame.translated(0, -StripFrame.height()), message.text,
                              {.size = Theme::CaptionSize, .color = Theme::Blue});
    button->filled(Theme::PaleBlue, StripFrame.height() / 2)->setPicture("qipao");
    button->setPicturePlace(Button::PicturePlace::Left, 1);
    button->setOnTap({this, [this, message] {
                          close();
                          message.tapped();
                      }});
    strip = button;
    Window::current().addAboveStatusBar(strip);
    strip->animateFrame(StripFrame, SlideDuration);
    stay.start(StayDuration, {this, &PushBanner::close});
}

void PushBanner::close()
{
    stay.stop();
    if (View* shown = std::exchange(strip, nullptr))
        shown->removeFromSuperview();
    showNext();
}
