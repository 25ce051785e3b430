#include "guide/services/HospitalServiceRows.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {
constexpr qreal ColumnWidth = Screen::Width / 2;
constexpr qreal ColumnHeight = 126;
constexpr QColor ColumnLine{0xf1, 0xf0, 0xf4};
constexpr qreal ColumnPictureTop = 25;
constexpr QSizeF ColumnPictureSize{59, 40};
constexpr qreal ColumnTitleGap = 6;
constexpr qreal ColumnTitleHeight = 20;

constexpr Frame IconFrame{32, 23, 39, 39};
constexpr qreal TextLeft = 84;
constexpr qreal TitleTop = 22;
constexpr qreal TitleWidth = 180;
constexpr qreal LineHeight = 20;
constexpr qreal DetailTop = 42;
constexpr qreal DetailWidth = 200;
constexpr qreal NewMarkSize = 8;
/// The new mark overlaps the icon's top right corner.
constexpr qreal NewMarkOverlap = 10;
constexpr QSizeF ArrowSize{6, 10};
constexpr qreal ArrowRight = 30;
} // namespace

ZVHealthTableViewCell::ZVHealthTableViewCell(const Frame& frame)
    : View(frame),
      imageView1(add<ImageView>(IconFrame)),
      titleLabel(add<Label>({TextLeft, TitleTop, TitleWidth, LineHeight})),
      contentLabel(add<Label>({TextLeft, DetailTop, DetailWidth, LineHeight}, QString(),
                              TextStyle{.size = Theme::CaptionSize, .color = 0x949494})),
      imageviewTag(
          add<View>({imageView1->right() - NewMarkOverlap, imageView1->top(), NewMarkSize, NewMarkSize}))
{
    add<Hairline>({0, 0, frame.width(), Hairline::Thickness}, Theme::LightLine);
    add<ImageView>(
        {{frame.width() - ArrowRight - ArrowSize.width(), (Height - ArrowSize.height()) / 2}, ArrowSize},
        "rightarrow");
    imageviewTag->setBackgroundColor(Theme::Red);
    imageviewTag->setCornerRadius(NewMarkSize / 2);
    imageviewTag->setAccessibleName("有新内容");
}

void ZVHealthTableViewCell::updateByInfo(const ZVInfoEntityExt& info)
{
    imageView1->setPicture(info.Icon);
    titleLabel->setText(info.TitleName);
    contentLabel->setText(info.content);
    imageviewTag->setHidden(info.newDataCount == 0);
}

ZVHealthColumnsTableViewCell::ZVHealthColumnsTableViewCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(0xf6f5fa);
    addColumn(Column::QueueCalls, 0, "排队叫号", "pdjh_1");
    addColumn(Column::Reports, ColumnWidth, "取报告单", "qbgd_1");
    add<Hairline>({0, 0, Screen::Width, Hairline::Thickness}, ColumnLine);
    add<Hairline>({0, ColumnHeight, Screen::Width, Hairline::Thickness}, ColumnLine);
    add<Hairline>({ColumnWidth, 0, Hairline::Thickness, ColumnHeight}, ColumnLine);
}

void ZVHealthColumnsTableViewCell::addColumn(Column column, qreal left, const QString& title,
                                             const Picture& picture)
{
    View* view = add<View>({left, 0, ColumnWidth, ColumnHeight});
    view->setBackgroundColor(Qt::white);
    view->setOnTap({this, [this, column] { onSelect(column); }});
    auto* image = view->add<ImageView>(
        {{(ColumnWidth - ColumnPictureSize.width()) / 2, ColumnPictureTop}, ColumnPictureSize}, picture);
    view->add<Label>({0, image->bottom() + ColumnTitleGap, ColumnWidth, ColumnTitleHeight}, title,
                     TextStyle{.size = Theme::BodySize, .align = Qt::AlignHCenter});
}
