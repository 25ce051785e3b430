#include "account/profile/ChoiceButton.h"

#include "platform/controls/ImageView.h"
#include "ui/Theme.h"

ChoiceButton::ChoiceButton(const Frame& frame, const QString& title)
    : Button(frame, title, {.size = Theme::BodySize, .color = Theme::SecondaryText}),
      mark(add<ImageView>({frame.width() - 17, (frame.height() - 12) / 2, 12, 12},
                          Picture::glyph(0xE624, 12, Theme::Blue)))
{
    filled(Qt::white, 4);
    setTitleColor(Theme::Blue, Selected);
    setChosen(false);
}

void ChoiceButton::setChosen(bool chosen)
{
    setSelected(chosen);
    mark->setVisible(chosen);
    setBorder(chosen ? Theme::Blue : Theme::HintText);
}
