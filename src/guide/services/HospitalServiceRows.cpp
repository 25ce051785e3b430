#include "guide/services/HospitalServiceRows.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {
constexpr qreal ColumnWidth = Screen::Width / 2;
constexpr qreal ColumnHeight = 126;
constexpr QColor ColumnLine{0xf1, 0xf0, 0xf4};
} // namespace

ZVHealthTableViewCell::ZVHealthTableViewCell(const Frame& frame)
    : View(frame),
      imageView1(add<ImageView>({32, 23, 39, 39})),
      titleLabel(add<Label>({84, 22, 180, 20})),
      contentLabel(
          add<Label>({84, 42, 200, 20}, QString(), TextStyle{.size = Theme::CaptionSize, .color = 0x949494})),
      imageviewTag(add<View>({imageView1->right() - 10, imageView1->top(), 8, 8}))
{
    add<Hairline>({0, 0, frame.width(), 0.5}, Theme::LightLine);
    add<ImageView>({frame.width() - 36, (Height - 10) / 2, 6, 10}, "rightarrow");
    imageviewTag->setBackgroundColor(Theme::Red);
    imageviewTag->setCornerRadius(4);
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
    add<Hairline>({0, 0, Screen::Width, 0.5}, ColumnLine);
    add<Hairline>({0, ColumnHeight, Screen::Width, 0.5}, ColumnLine);
    add<Hairline>({ColumnWidth, 0, 0.5, ColumnHeight}, ColumnLine);
}

void ZVHealthColumnsTableViewCell::addColumn(Column column, qreal left, const QString& title,
                                             const Picture& picture)
{
    View* view = add<View>({left, 0, ColumnWidth, ColumnHeight});
    view->setBackgroundColor(Qt::white);
    view->setOnTap({this, [this, column] { onSelect(column); }});
    auto* image = view->add<ImageView>({(ColumnWidth - 59) / 2, 25, 59, 40}, picture);
    view->add<Label>({0, image->bottom() + 6, ColumnWidth, 20}, title,
                     TextStyle{.size = Theme::BodySize, .align = Qt::AlignHCenter});
}
