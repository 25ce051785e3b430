#include "reminders/form/PlanRow.h"

#include "platform/controls/Hairline.h"
#include "reminders/MedicationLook.h"
#include "ui/Theme.h"

PlanRow::PlanRow(const Frame& frame, const QString& title)
    : View(frame),
      titleLabel(add<Label>({Screen::SideMargin, 0, 0, Height}, title, TextStyle{.size = Theme::HeadingSize}))
{
    setBackgroundColor(Qt::white);
    titleLabel->fitWidth(frame.width() / 2);
    add<Hairline>({Screen::SideMargin, Height - Hairline::Thickness, frame.width() - Screen::SideMargin,
                   Hairline::Thickness},
                  QColor(0xe8e8e8));
}

Label* PlanRow::leadTo(Action action, const QString& value)
{
    setOnTap(std::move(action));
    const qreal right = MedicationLook::addArrow(*this)->left() - 4;
    return add<Label>({titleRight(), 0, right - titleRight(), Height}, value,
                      TextStyle{.color = Theme::HintText, .align = Qt::AlignRight});
}

void PlanRow::setPressed(bool pressed)
{
    setBackgroundColor(pressed ? Theme::Disabled : QColor(Qt::white));
}
