#include "community/posts/topics/UQTalkingCell.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal IconSize = 75;
constexpr qreal TextLeft = Screen::SideMargin + IconSize + 12;
constexpr qreal TextWidth = Screen::Width - TextLeft - Screen::SideMargin;
constexpr qreal NameTop = 14;
constexpr qreal NameHeight = 22;
constexpr qreal ContentHeight = 36;
constexpr qreal InfoHeight = 16;

} // namespace

UQTalkingCell::UQTalkingCell(const Frame& frame)
    : View(frame),
      icon(add<ImageView>({Screen::SideMargin, (Height - IconSize) / 2, IconSize, IconSize}, Picture(),
                          ContentMode::Fill)),
      nameLabel(add<Label>({TextLeft, NameTop, TextWidth, NameHeight}, QString(),
                           TextStyle{.size = Theme::HeadingSize, .color = Theme::Text, .bold = true})),
      contentLabel(add<Label>({TextLeft, nameLabel->bottom() + 2, TextWidth, ContentHeight}, QString(),
                              TextStyle{.size = Theme::FootnoteSize,
                                        .color = Theme::SecondaryText,
                                        .align = Qt::AlignTop,
                                        .lines = 2})),
      infoLabel(add<Label>({TextLeft, Height - NameTop - InfoHeight + 4, TextWidth, InfoHeight}, QString(),
                           TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText}))
{
    setBackgroundColor(Qt::white);
    icon->setCornerRadius(4);
    add<Hairline>({Screen::SideMargin, Height - Hairline::Thickness, frame.width(), Hairline::Thickness});
}

void UQTalkingCell::initCell(const UQTalkingModel& talking)
{
    icon->setImageWithURL(talking.imageUrlStr, Picture("talking_icon_bg"));
    nameLabel->setText('#' + talking.talkingName + '#');
    contentLabel->setText(talking.des);
    infoLabel->setText(QString("%1阅读  %2次参与").arg(talking.readCount).arg(talking.joinCount));
}
