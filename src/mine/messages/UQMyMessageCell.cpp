#include "mine/messages/UQMyMessageCell.h"

#include "models/UQMyMessageModel.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal TextLeft = 80;
constexpr qreal TextRight = Screen::Width - Screen::SideMargin;
constexpr qreal IconSize = 48;
constexpr qreal TitleTop = 13;
constexpr qreal TitleHeight = 22;
constexpr qreal CountSize = 20;
constexpr qreal TimeWidth = 110;

QString getStringForNum(int count)
{
    return count < 100 ? QString::number(count) : "...";
}

} // namespace

UQMyMessageCell::UQMyMessageCell(const Frame& frame) : View(frame)
{
    iv = add<ImageView>({Screen::SideMargin, 11, IconSize, IconSize})->round();
    numLabel = add<Label>({48, 7, CountSize, CountSize}, "",
                          TextStyle{.size = Theme::MinorSize, .color = Qt::white, .align = Qt::AlignHCenter});
    numLabel->setBackgroundColor(Theme::Red);
    numLabel->setCornerRadius(CountSize / 2);
    numLabel->setBorder(Qt::white, 1);

    titleLabel = add<Label>({TextLeft, TitleTop, TextRight - TimeWidth - TextLeft, TitleHeight}, "",
                            TextStyle{.size = Theme::HeadingSize});
    timeLabel =
        add<Label>({TextRight - TimeWidth, TitleTop, TimeWidth, TitleHeight}, "",
                   TextStyle{.size = Theme::MinorSize, .color = Theme::HintText, .align = Qt::AlignRight});
    contentLabel = add<Label>({TextLeft, 38, TextRight - TextLeft, 19}, "",
                              TextStyle{.size = Theme::FootnoteSize, .color = Theme::HintText});
    add<Hairline>({TextLeft, Height - Hairline::Thickness, Screen::Width - TextLeft, Hairline::Thickness},
                  Theme::LightLine);
}

void UQMyMessageCell::setModel(const UQMyMessageModel& group)
{
    iv->setImageWithURL(group.img_url, "icon_default.png");
    numLabel->setText(getStringForNum(group.count));
    numLabel->setVisible(group.count > 0);
    titleLabel->setText(group.title);
    timeLabel->setText(group.lasttime);
    contentLabel->setText(group.content);
}
