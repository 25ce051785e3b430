#include "records/browse/UQMLSegmentControl.h"

#include "ui/Theme.h"

namespace {

constexpr qreal IconLeft = 38;
constexpr qreal IconSize = 36;
constexpr qreal TextLeft = 84;
constexpr qreal TextRightInset = 4;

} // namespace

UQMLSegmentControl::UQMLSegmentControl(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    addSegment("按科室", "icon_ml_offices");
    addSegment("按类型", "icon_ml_type");
    showSelection();
}

void UQMLSegmentControl::addSegment(const QString& title, const QString& image)
{
    const int index = int(segments.size());
    const qreal half = frame().width() / 2;
    const qreal middle = frame().height() / 2;
    auto* button = add<View>({index * half, 0, half, frame().height()});
    button->setOnTap({this, [this, index] { setSelectedIndex(index); }});
    button->add<Label>({TextLeft, middle - 19, half - TextLeft - TextRightInset, 20}, title);
    segments.append(
        {image, button->add<ImageView>({IconLeft, middle - IconSize / 2, IconSize, IconSize}),
         button->add<Label>({TextLeft, middle + 3, half - TextLeft - TextRightInset, 16}, QString(),
                            TextStyle{.size = Theme::CaptionSize, .color = Theme::SecondaryText})});
}

void UQMLSegmentControl::setSelectedIndex(int index)
{
    if (std::exchange(selected, index) == index)
        return;
    showSelection();
    changeBlock(index);
}

void UQMLSegmentControl::setSubTitle(const QString& text, int index)
{
    if (index >= 0 && index < segments.size())
        segments[index].subTitle->setText(text);
}

void UQMLSegmentControl::showSelection()
{
    for (int index = 0; index < segments.size(); ++index)
        segments[index].icon->setPicture(segments[index].image
                                         + (index == selected ? "_selected" : "_normal"));
}
