#include "ui/controls/InputNumberView.h"

#include "ui/Theme.h"

namespace {
constexpr qreal OutlineWidth = 1;
}

InputNumberView::InputNumberView(const Frame& frame)
    : View(frame),
      subBtn(add<Button>(third(0))),
      field(add<Button>(third(1), QString(), TextStyle{.size = Theme::BodySize}))
{
    subBtn->setAccessibleName("减少数量");
    subBtn->setOnTap({this, [this] { setNumber(value > 1 ? value - 1 : value); }});

    field->setBackgroundPicture("inputnumberbg");
    field->setInteractive(false);

    auto* addBtn = add<Button>(third(2));
    addBtn->setBackgroundPicture("btn_add");
    addBtn->setAccessibleName("增加数量");
    addBtn->setOnTap({this, [this] { setNumber(value + 1); }});

    auto* outline = add<View>(bounds());
    outline->setBorder(0xf2f2f2, OutlineWidth);
    outline->setInteractive(false);
    setNumber(value);
}

Frame InputNumberView::third(int index) const
{
    const qreal share = frame().width() / 3;
    return {share * index, 0, share, frame().height()};
}

void InputNumberView::setNumber(int number)
{
    value = number;
    field->setTitle(QString::number(number));
    subBtn->setBackgroundPicture(number == 1 ? "btn_subenable" : "btn_sub");
    onChange(number);
}
