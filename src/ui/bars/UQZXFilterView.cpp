#include "ui/bars/UQZXFilterView.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/core/Clock.h"
#include "ui/Theme.h"

namespace {

constexpr int Columns = 4;
constexpr qreal CellGap = 10;
constexpr qreal CellHeight = 30;
constexpr qreal RowPitch = 50;
constexpr qreal GridTop = 26;
constexpr qreal ConfirmGap = 76;
constexpr qreal PanelBottom = 36;
constexpr QSizeF ConfirmSize{72, 36};
constexpr Duration SlideTime = 300ms;
constexpr qreal BackdropAlpha = 0.4;

qreal cellWidth()
{
    return (Screen::Width - 50) / Columns;
}

QPointF cellAt(int k)
{
    return {(cellWidth() + CellGap) * (k % Columns) + CellGap, (k / Columns) * RowPitch + GridTop};
}

} // namespace

UQZXFilterView::UQZXFilterView(const Frame& frame)
    : View(frame),
      contentView(add<View>({0, TopHeight, frame.width(), 90})),
      topView(add<View>({0, 0, frame.width(), TopHeight}))
{
    auto* backdrop = add<View>(bounds());
    backdrop->setBackgroundColor(QColor(0, 0, 0, int(255 * BackdropAlpha)));
    backdrop->setOnTap({this, &UQZXFilterView::hidenView});
    backdrop->lower();

    // Opaque: the list behind would show through between the buttons.
    contentView->setBackgroundColor(Qt::white);

    topView->setBackgroundColor(Qt::white);
    topView->add<Label>({14, 14, 90, 16}, "请选择栏目",
                        TextStyle{.size = Theme::CaptionSize, .color = Theme::Text});
    imageView = topView->add<ImageView>({Screen::Width - 36, 13, 20, 20}, "downnavcolorjt");
    topView->add<Button>({Screen::Width - 54, 0, 54, 37}, Picture(), "收起")
        ->setOnTap({this, &UQZXFilterView::hidenView});
    topView->add<Hairline>({0, TopHeight - Hairline::Thickness, frame.width(), Hairline::Thickness},
                           Theme::Line);
}

void UQZXFilterView::reloadData(const QStringList& buttonTitleArray, QList<UQMySelectDnaModel>* tags)
{
    topView->raise();
    for (View* child : contentView->findChildren<View*>(Qt::FindDirectChildrenOnly))
        child->deleteLater();
    array = tags;
    const int tagCount = tags ? int(tags->size()) : 0;

    const int rows = int(buttonTitleArray.size() + tagCount) / Columns;
    const qreal c = rows * RowPitch + ConfirmGap;
    contentView->setHeight(c + PanelBottom);

    for (int i = 0; i < buttonTitleArray.size(); ++i)
        contentView->add<Label>(
            {cellAt(i), QSizeF(cellWidth(), CellHeight)}, buttonTitleArray[i],
            TextStyle{.size = Theme::BodySize, .color = Theme::Blue, .align = Qt::AlignCenter});
    count = int(buttonTitleArray.size());

    for (int j = 0; j < tagCount; ++j) {
        const int k = count + j;
        auto* button =
            contentView->add<Button>({cellAt(k), QSizeF(cellWidth(), CellHeight)}, (*tags)[j].tagName,
                                     TextStyle{.size = Theme::CaptionSize, .color = Theme::Text});
        button->outlined(Theme::LightLine, 2);
        button->setBackgroundColor(Qt::white, Button::Normal);
        button->setBackgroundColor(Theme::Blue, Button::Selected);
        button->setTitleColor(Qt::white, Button::Selected);
        button->setSelected((*tags)[j].hasSelect);
        button->setOnTap({this, [this, button] { btnClick(button); }});
        button->setProperty("cell", k);
    }

    contentView
        ->add<Button>({{(Screen::Width - ConfirmSize.width()) / 2, c}, ConfirmSize}, "确定",
                      TextStyle{.size = Theme::BodySize, .color = Qt::white})
        ->filled(Theme::Blue, ConfirmSize.height() / 2)
        ->setOnTap({this, &UQZXFilterView::okClick});
    slide(true);
}

void UQZXFilterView::btnClick(Button* button)
{
    button->setSelected(!button->isSelected());
    const int index = button->property("cell").toInt() - count;
    if (array && index >= 0 && index < array->size())
        (*array)[index].hasSelect = button->isSelected();
}

void UQZXFilterView::okClick()
{
    if (!UQZXFilterDidSelect)
        return;
    QList<UQMySelectDnaModel> ticked;
    if (array)
        for (const UQMySelectDnaModel& tag : *array)
            if (tag.hasSelect)
                ticked << tag;
    UQZXFilterDidSelect(ticked);
    Clock::after(0ms, {this, &UQZXFilterView::hidenView});
}

void UQZXFilterView::hidenView()
{
    slide(false);
}

void UQZXFilterView::slide(bool open)
{
    const qreal hidden = TopHeight - contentView->frame().height();
    const qreal from = open ? hidden : contentView->top();
    const qreal to = open ? TopHeight : hidden;
    contentView->setTop(from);
    motion.start(
        SlideTime,
        {this, [this, from, to](qreal progress) { contentView->setTop(from + (to - from) * progress); }},
        {this, [this, open] {
             imageView->setPicture(open ? "upnavcolorjt" : "downnavcolorjt");
             if (!open)
                 UQZXFilterClose(this);
         }});
}
