#include "ui/bars/SegmentBar.h"

namespace {
constexpr Duration SlideDuration = 250ms;
constexpr qreal IndicatorThickness = 2;
} // namespace

SegmentBar::SegmentBar(const Frame& frame, const Lines& lines)
    : View(frame),
      bottomLine(
          add<Hairline>({0, frame.height() - lines.bottomThickness, frame.width(), lines.bottomThickness},
                        lines.bottomColor)),
      scrollView(add<ScrollView>(bounds())),
      indicator(scrollView->add<View>({})),
      indicatorSlides(lines.indicatorSlides)
{
    setBackgroundColor(Qt::white);
    scrollView->showsScrollIndicator = false;
    indicator->setBackgroundColor(Theme::Blue);
    indicator->setInteractive(false);
}

void SegmentBar::setTitles(const QStringList& titles)
{
    for (Button* button : std::exchange(buttons, {}))
        button->removeFromSuperview();
    selected = -1;
    slide.stop();
    indicator->setFrame({});

    for (const QString& title : titles) {
        const int index = int(buttons.size());
        const qreal share = frame().width() / qreal(titles.size());
        auto* button = scrollView->add<Button>({share * index, 0, share, frame().height()}, title,
                                               TextStyle{.size = titleSize, .color = titleUnSelectColor});
        button->setTitleColor(titleSelectColor, Button::Selected);
        button->setTitleColor(titleSelectColor, Button::Pressed);
        if (titleDisableColor.isValid())
            button->setTitleColor(titleDisableColor, Button::Disabled);
        button->setOnTap({this, [this, index] { btnClick(index); }});
        buttons << button;
    }
    indicator->raise();
}

void SegmentBar::btnClick(int index)
{
    if (!buttons.value(index))
        return;
    select(index);
    onSelect(index);
}

void SegmentBar::select(int index)
{
    if (!buttons.value(index))
        return;
    markSelected(index);
    const Frame from = indicator->frame();
    const Frame to = indicatorFrame(buttons[index]->frame());
    if (!indicatorSlides || from.isEmpty())
        return indicator->setFrame(to);
    slide.start(SlideDuration, {this, [this, from, to](qreal progress) {
                                    indicator->setFrame(interpolate(from, to, progress));
                                }});
}

void SegmentBar::markSelected(int index)
{
    selected = index;
    for (Button* button : buttons)
        button->setSelected(button == buttons.value(index));
}

Frame SegmentBar::indicatorFrame(const Frame& button) const
{
    return {button.left(), frame().height() - IndicatorThickness, button.width(), IndicatorThickness};
}
