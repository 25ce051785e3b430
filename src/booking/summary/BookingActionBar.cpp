#include "booking/summary/BookingActionBar.h"

#include "booking/BookingLook.h"
#include "ui/Theme.h"

BookingActionBar::BookingActionBar(const QString& title, Action action)
    : View({0, Screen::Height - Height, Screen::Width, Height}),
      button(add<Button>({18, 19, Screen::Width - 36, 38}, title,
                         TextStyle{.size = Theme::BodySize, .color = Qt::white, .bold = true}))
{
    setBackgroundColor(Qt::white);
    BookingLook::addLine(this, 0);
    button->filled(Theme::Blue, 4)->setOnTap(std::move(action));
    button->setBackgroundColor(Theme::LightLine, Button::Disabled);
}
