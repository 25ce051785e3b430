#include "community/people/recommendations/WriterCells.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal CardSide = 20;
constexpr qreal CardWidth = W - 2 * CardSide;
constexpr qreal TimeTop = 12;
constexpr qreal TimeHeight = 20;
constexpr qreal CardTop = TimeTop + TimeHeight + 10;
constexpr qreal Inset = 12;
constexpr qreal AvatarSize = 36;
constexpr qreal TitleHeight = 22;
/// The topic's picture keeps the shape of 67 by 35.
constexpr qreal PictureRatio = 35.0 / 67.0;
constexpr qreal ArrowSize = 12;
constexpr TextStyle TopicWords{.size = Theme::FootnoteSize, .color = Theme::SecondaryText, .lines = 2};
constexpr TextStyle PostWords{.size = Theme::BodySize, .color = Theme::SecondaryText, .lines = 2};

Label* addTime(View* cell)
{
    auto* label =
        cell->add<Label>({0, TimeTop, 0, TimeHeight}, QString(),
                         TextStyle{.size = Theme::CaptionSize, .color = Qt::white, .align = Qt::AlignCenter});
    label->setBackgroundColor(QColor(0xc8c8c8));
    label->setCornerRadius(5);
    return label;
}

void showTime(Label* label, const QString& time)
{
    label->setText(time);
    const qreal width = textSize(time, label->textStyle()).width() + 16;
    label->setFrame({(W - width) / 2, TimeTop, width, TimeHeight});
}

View* addCard(View* cell, qreal height)
{
    auto* card = cell->add<View>({CardSide, CardTop, CardWidth, height});
    card->setBackgroundColor(Qt::white);
    card->setCornerRadius(5);
    return card;
}

} // namespace

UQWriterCell::UQWriterCell(const Frame& frame)
    : View(frame),
      timeLabel(addTime(this)),
      containerView(addCard(this, Height - CardTop - 8)),
      icon(containerView->add<ImageView>({Inset, Inset, AvatarSize, AvatarSize})),
      titleLabel(containerView->add<Label>(
          {Inset + AvatarSize + 10, Inset + 7, CardWidth - AvatarSize - 3 * Inset, TitleHeight}, QString(),
          TextStyle{.size = Theme::LeadSize, .color = Theme::Blue})),
      content(containerView->add<Label>({Inset, Inset + AvatarSize + 8, CardWidth - 2 * Inset, 40}, QString(),
                                        PostWords))
{
    icon->setCornerRadius(AvatarSize / 2);
}

void UQWriterCell::initCell(const UQRecommendInfoModel& recommendation)
{
    showTime(timeLabel, recommendation.sendtime);
    titleLabel->setText("@" + recommendation.nickName);
    content->setText(recommendation.content);
    icon->setImageWithURL(recommendation.userImgUrl, Picture("icon_head-portrait"));
}

qreal UQWriterContentCell::contentHeightFor(const QString& content)
{
    const qreal line = textSize("你", TopicWords).height();
    return std::min(textSize(content, {.size = TopicWords.size, .lines = 0}, W - 42).height(), 2 * line);
}

qreal UQWriterContentCell::heightFor(qreal contentHeight)
{
    return CardWidth * PictureRatio + contentHeight + 115;
}

UQWriterContentCell::UQWriterContentCell(const Frame& frame)
    : View(frame),
      timeLabel(addTime(this)),
      containerView(addCard(this, 0)),
      titleLabel(
          containerView->add<Label>({Inset, 8, CardWidth - 2 * Inset, TitleHeight}, QString(),
                                    TextStyle{.size = Theme::LeadSize, .color = Theme::Text, .bold = true})),
      icon(containerView->add<ImageView>({0, 8 + TitleHeight + 6, CardWidth, CardWidth * PictureRatio})),
      contentLabel(containerView->add<Label>({Inset, 0, CardWidth - 2 * Inset - ArrowSize - 6, 0}, QString(),
                                             TopicWords)),
      arrowLabel(containerView->add<ImageView>({CardWidth - Inset - ArrowSize, 0, ArrowSize, ArrowSize},
                                               Picture::glyph(0xE600, ArrowSize, Theme::HintText)))
{
    icon->setContentMode(ContentMode::Fill);
}

void UQWriterContentCell::initCell(const UQRecommendInfoModel& recommendation, qreal contentHeight)
{
    showTime(timeLabel, recommendation.sendtime);
    titleLabel->setText("#" + recommendation.topic + "#");
    icon->setImageWithURL(recommendation.imgUrl, Picture("talking_icon_bg"));
    contentLabel->setFrame({Inset, icon->bottom() + 8, contentLabel->frame().width(), contentHeight});
    contentLabel->setText(recommendation.content);
    arrowLabel->setTop(contentLabel->top() + (contentHeight - ArrowSize) / 2);
    containerView->setHeight(contentLabel->bottom() + 10);
}
