#include "ui/bars/ZVSectionView.h"

#include "ui/controls/FlipBook.h"

namespace {

/// The loading dots at a button's top right.
constexpr QSizeF DotsSize{8, 4};
constexpr qreal DotsRight = 10;
constexpr qreal DotsTop = 5;

void apply(const SectionButton::Look& look, Button* button, Button::State state)
{
    if (!look.title.isNull())
        button->setTitle(look.title, state);
    if (look.color.isValid())
        button->setTitleColor(look.color, state);
    if (!look.background.isNull())
        button->setBackgroundPicture(look.background, state);
}

} // namespace

ZVSectionView::ZVSectionView(const Frame& frame) : View(frame), tilt_view(add<View>(bounds())) {}

void ZVSectionView::reload(const QStringList& titles, const SectionButton& look)
{
    QList<SectionButton> row(titles.size(), look);
    for (qsizetype index = 0; index < titles.size(); ++index)
        row[index].normal.title = titles[index];
    reload(row);
}

void ZVSectionView::reload(const QList<SectionButton>& row)
{
    clean();
    tilt_view->setFrame(bounds());
    const QList<Frame> frames = framesOf(row);
    for (qsizetype index = 0; index < row.size(); ++index)
        addButton(row[index], frames[index]);
    if (is_select_model)
        setCurrentIndex(0);
}

void ZVSectionView::clean()
{
    for (Button* button : std::exchange(buttons, {}))
        button->removeFromSuperview();
    dots.clear();
    current = -1;
}

QList<Frame> ZVSectionView::framesOf(const QList<SectionButton>& row) const
{
    qreal spare = frame().width();
    for (const SectionButton& button : row)
        spare -= button.size.width();
    qreal x = button_alignment == Alignment::Centre  ? spare / 2
              : button_alignment == Alignment::Right ? spare
                                                     : 0;

    QList<Frame> frames;
    for (const SectionButton& button : row) {
        const Frame inRow({x, (frame().height() - button.size.height()) / 2}, button.size);
        frames << (button_alignment == Alignment::Frames ? button.frame : inRow);
        x = inRow.right();
    }
    return frames;
}

void ZVSectionView::addButton(const SectionButton& description, const Frame& frame)
{
    const int index = int(buttons.size());
    auto* button = add<Button>(frame, QString("test%1").arg(index + 1),
                               TextStyle{.size = font_size, .color = Qt::black});
    apply(description.normal, button, Button::Normal);
    apply(description.pressed, button, Button::Pressed);
    apply(description.current, button, Button::Disabled);
    button->setOnTap({this, [this, index] { buttonPressed(index); }});
    buttons << button;

    dots << button->add<FlipBook>({{frame.width() - DotsRight - DotsSize.width(), DotsTop}, DotsSize},
                                  QList<Picture>{"home_loading1", "home_loading2"}, 700ms);
    dots.last()->hide();
}

void ZVSectionView::buttonPressed(int index)
{
    if (!buttons.value(index) || (is_select_model && index == current))
        return;
    setCurrentIndex(index);
    didSelectButton(index);
}

void ZVSectionView::setCurrentIndex(int index)
{
    if (!buttons.value(index))
        return;
    current = index;
    if (is_select_model)
        for (Button* button : buttons)
            button->setEnabled(button != buttons[index]);
}

void ZVSectionView::showDot(int index, bool shown)
{
    if (View* dot = dots.value(index))
        dot->setVisible(shown);
}
